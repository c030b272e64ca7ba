// SPDX-License-Identifier: MIT
// Writes the page from its template and the board layout, at build time:
// each control's element gets its kind and look as classes, its text (a
// readout's after its name, unseen, for a screen reader to read first, and
// the same name as its title), and `hidden` where the layout hides it; the
// style gets each control's place, each scheme's colours with the coloured
// texts' inks, the edges' shade and the menu's highlight worked out against
// them, and the board's, bars', buttons' and labels' sizes; the menu bar
// gets its items from the menu table. The template holds the elements
// empty, with only what the page adds of its own (roles, names for a screen
// reader, the handlers).
//
//   board-markup TEMPLATE OUTPUT
//
// Stops with a message and exit status 1 when the template lacks a control's
// element or the marker for the places, colours, sizes or menu items, or gives an
// element a text, class or hidden of its own.

#include <cctype>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "run/board_layout.h"
#include "run/edge_shades.h"
#include "run/menu.h"
#include "run/text_inks.h"

namespace {

using run::layout::Control;
using run::layout::Kind;
using run::layout::Look;

// Where the style takes the places, one rule a control.
constexpr std::string_view PlacesMarker = "/* the board's places */";
// And where it takes the colours.
constexpr std::string_view ColoursMarker = "/* the board's colours */";
// And where it takes the sizes.
constexpr std::string_view SizesMarker = "/* the board's sizes */";
// Where the menu bar takes its items.
constexpr std::string_view MenuMarker = "<!-- the menu's items -->";

// The page's schemes, each whole: a new scheme is one more row. The face,
// text, button, track, shadow and highlight are the colours the inks and
// shades are worked out against, the shadow and the highlight as a desktop
// gives them, before they are shaded to show; the rest are drawn as given.
struct Scheme {
    const char* media;
    bool dark;
    run::Rgb face;
    run::Rgb text;
    run::Rgb button;
    run::Rgb track;
    run::Rgb shadow;
    run::Rgb highlight;
    run::Rgb page;
    run::Rgb pageText;
    run::Rgb frame;
    run::Rgb base;
    run::Rgb baseText;
    run::Rgb bevelLight;
    run::Rgb buttonBorder;
    run::Rgb menuRule;
};

constexpr run::Rgb White{0xff, 0xff, 0xff};
constexpr run::Rgb Black{0x00, 0x00, 0x00};

constexpr Scheme Schemes[] = {
    {.media = "",
     .dark = false,
     .face = {0xf0, 0xf0, 0xf0},
     .text = Black,
     .button = {0xe6, 0xe6, 0xe6},
     .track = {0xe3, 0xe3, 0xe3},
     .shadow = {0xa0, 0xa0, 0xa0},
     .highlight = {0x00, 0x58, 0xb0},
     .page = {0x8c, 0x9a, 0xa8},
     .pageText = Black,
     .frame = {0x5a, 0x5a, 0x5a},
     .base = White,
     .baseText = Black,
     .bevelLight = White,
     .buttonBorder = {0x30, 0x30, 0x30},
     .menuRule = {0xd8, 0xd8, 0xd8}},
    {.media = "prefers-color-scheme: dark",
     .dark = true,
     .face = {0x2b, 0x2b, 0x2b},
     .text = {0xf0, 0xf0, 0xf0},
     .button = {0x3c, 0x3c, 0x3c},
     .track = {0x3a, 0x3a, 0x3a},
     .shadow = {0x10, 0x10, 0x10},
     .highlight = {0x00, 0x58, 0xb0},
     .page = {0x18, 0x1c, 0x20},
     .pageText = {0xf0, 0xf0, 0xf0},
     .frame = {0x8a, 0x8a, 0x8a},
     .base = {0x1e, 0x1e, 0x1e},
     .baseText = {0xf0, 0xf0, 0xf0},
     .bevelLight = {0x5a, 0x5a, 0x5a},
     .buttonBorder = {0xa0, 0xa0, 0xa0},
     .menuRule = {0x47, 0x47, 0x47}},
};

// The OK buttons' check mark.
constexpr run::Rgb Green{0x00, 0x80, 0x00};

std::string Css(run::Rgb colour)
{
    std::ostringstream out;
    out << '#' << std::hex << std::setfill('0') << std::setw(2) << int(colour.red) << std::setw(2) << int(colour.green)
        << std::setw(2) << int(colour.blue);
    return out.str();
}

std::string Colours(const Scheme& scheme)
{
    const run::Ink warning = run::InkOn(run::Red, scheme.face, scheme.text);
    const run::Ink limit = run::InkOn(run::Yellow, scheme.face, scheme.text);
    // An outline is a one-pixel shadow each way.
    const auto outline = [](const run::Ink& ink) {
        if (!ink.outline)
            return std::string("none");
        const std::string colour = Css(*ink.outline);
        return "1px 0 " + colour + ", -1px 0 " + colour + ", 0 1px " + colour + ", 0 -1px " + colour;
    };
    // The edge of the bars, their thumbs and arrows, and the boxes' shadow,
    // as the window's.
    const run::Rgb edge = run::ShownOn(scheme.shadow, {scheme.face, scheme.button, scheme.track}, scheme.text);
    const run::Rgb highlight = run::ShownOn(scheme.highlight, {scheme.face}, scheme.text);
    std::string rule =
        std::string(":root { ") + (scheme.dark ? "color-scheme: dark; " : "") + "--page: " + Css(scheme.page) +
        "; --page-text: " + Css(scheme.pageText) + "; --frame: " + Css(scheme.frame) + "; --base: " + Css(scheme.base) +
        "; --base-text: " + Css(scheme.baseText) + "; --bevel-light: " + Css(scheme.bevelLight) +
        "; --button-border: " + Css(scheme.buttonBorder) + "; --menu-rule: " + Css(scheme.menuRule) +
        "; --face: " + Css(scheme.face) + "; --text: " + Css(scheme.text) + "; --button: " + Css(scheme.button) +
        "; --warning: " + Css(warning.fill) + "; --warning-outline: " + outline(warning) +
        "; --limit: " + Css(limit.fill) + "; --limit-outline: " + outline(limit) +
        "; --check: " + Css(run::InkOn(Green, scheme.button, scheme.text).fill) + "; --track: " + Css(scheme.track) +
        "; --edge: " + Css(edge) + "; --held-ink: " + Css(run::PlainerOn(edge, scheme.text, scheme.button)) +
        "; --highlight: " + Css(highlight) +
        "; --highlight-text: " + Css(run::PlainerOn(highlight, White, scheme.face)) + "; }";
    if (*scheme.media)
        rule = "@media (" + std::string(scheme.media) + ") { " + rule + " }";
    return rule + "\n";
}

std::string Classes(const Control& control)
{
    switch (control.kind) {
    case Kind::Label: break;
    case Kind::Panel: return "panel";
    case Kind::ScrollBar: return "bar";
    case Kind::Memo: return control.look == Look::Bold ? "memo bold" : "memo";
    case Kind::OkButton: return "ok";
    }
    switch (control.look) {
    case Look::Plain: break;
    case Look::Bold: return "label bold";
    case Look::Warning: return "label warning";
    case Look::Limit: return "label limit";
    }
    return "label";
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Labels and panels show their text; a memo's text is written into it as
// the game starts, and the bars and buttons have none.
bool ShowsText(const Control& control) { return control.kind == Kind::Label || control.kind == Kind::Panel; }

bool IsReadout(const Control& control)
{
    for (const char* name : run::layout::ReadoutControls)
        if (std::string_view(name) == control.name)
            return true;
    return false;
}

// A readout's number means nothing heard alone: its name goes before it, in
// an element of its own so that the page rewrites only the number.
std::string Text(const Control& control)
{
    std::string text = Escaped(control.text);
    if (IsReadout(control))
        text = "<span class=\"name\">" + Escaped(control.accessibleName) + " </span>" + text;
    return text;
}

// A label and the fixed-size bars and buttons take their size from the
// style of their kind.
std::string PlaceRule(const Control& control)
{
    const run::Place& p = control.place;
    std::string rule = "#" + std::string(control.name) + " { left: " + std::to_string(p.left) +
                       "px; top: " + std::to_string(p.top) + "px;";
    if (control.kind == Kind::Panel || control.kind == Kind::Memo)
        rule += " width: " + std::to_string(p.width) + "px; height: " + std::to_string(p.height) + "px;";
    return rule + " }\n";
}

void Fill(std::string& page, const Control& control)
{
    const std::string id = "id=\"" + std::string(control.name) + "\"";
    const std::size_t at = page.find(id);
    if (at == std::string::npos || page.find(id, at + 1) != std::string::npos)
        throw std::runtime_error("the template needs one element " + id);
    const std::size_t tagStart = page.rfind('<', at);
    const std::size_t tagEnd = page.find('>', at);
    const std::string_view tag(page.data() + tagStart, tagEnd - tagStart);
    if (tag.find(" class=") != std::string_view::npos || tag.find(" hidden") != std::string_view::npos)
        throw std::runtime_error("the layout gives the look of the element " + id);
    std::string attributes = " class=\"" + Classes(control) + "\"";
    if (IsReadout(control))
        attributes += " title=\"" + Escaped(control.accessibleName) + "\"";
    if (control.hidden)
        attributes += " hidden";
    if (ShowsText(control) && *control.text) {
        if (page.compare(tagEnd + 1, 2, "</") != 0)
            throw std::runtime_error("the layout gives the text of the element " + id);
        page.insert(tagEnd + 1, Text(control));
    }
    page.insert(tagEnd, attributes);
}

// A menu item names its command by its place in the menu table, and shows
// its access key underlined. Only the first takes the keyboard from Tab;
// the arrows go along the bar.
std::string MenuItems()
{
    std::string items;
    for (std::size_t i = 0; i < run::menu::CommandCount; ++i) {
        const run::menu::Command& command = run::menu::Commands[i];
        const std::string_view caption = command.caption;
        const std::size_t amp = caption.find('&');
        if (amp == std::string_view::npos || amp + 1 == caption.size())
            throw std::runtime_error("the menu item " + std::string(command.name) + " has no access key");
        const char key = caption[amp + 1];
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
        const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
        items += "<button type=\"button\" role=\"menuitem\" id=\"" + std::string(command.name) + "\" data-command=\"" +
                 std::to_string(i) + "\" data-key=\"" + lower + "\" aria-keyshortcuts=\"Alt+" + upper +
                 "\" tabindex=\"" + (i == 0 ? "0" : "-1") + "\">" + Escaped(caption.substr(0, amp)) + "<u>" + key +
                 "</u>" + Escaped(caption.substr(amp + 2)) + "</button>\n";
    }
    return items;
}

// The size every control of that kind has, the style giving each kind one;
// a label's width is its text's, so only its height counts.
run::Place SizeOf(Kind kind)
{
    const bool heightOnly = kind == Kind::Label;
    const run::Place* size = nullptr;
    for (const Control& control : run::layout::Controls) {
        if (control.kind != kind)
            continue;
        if (!size)
            size = &control.place;
        else if ((!heightOnly && control.place.width != size->width) || control.place.height != size->height)
            throw std::runtime_error(std::string("the control ") + control.name + " has a size of its own");
    }
    if (!size)
        throw std::runtime_error("the layout has no control of a kind the page styles");
    return *size;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// The board's size, and half of it in whole pixels, by which the window is
// centred as the desktop's is; the bars', OK buttons' and labels' sizes.
std::string Sizes()
{
    using run::layout::BoardHeight;
    using run::layout::BoardWidth;
    const run::Place bar = SizeOf(Kind::ScrollBar);
    const run::Place ok = SizeOf(Kind::OkButton);
    return ":root { --board-width: " + Px(BoardWidth) + "; --board-height: " + Px(BoardHeight) +
           "; --board-half-width: " + Px(BoardWidth / 2) + "; --board-half-height: " + Px(BoardHeight / 2) +
           "; --bar-width: " + Px(bar.width) + "; --bar-length: " + Px(bar.height) + "; --ok-width: " + Px(ok.width) +
           "; --ok-height: " + Px(ok.height) + "; --label-height: " + Px(SizeOf(Kind::Label).height) + "; }\n";
}

// Puts what the build writes where the template marks it.
void Replace(std::string& page, std::string_view marker, const std::string& by)
{
    const std::size_t at = page.find(marker);
    if (at == std::string::npos)
        throw std::runtime_error("the template has no " + std::string(marker));
    page.replace(at, marker.size() + 1, by);
}

std::string Page(std::string page)
{
    std::string places;
    for (const Control& control : run::layout::Controls) {
        Fill(page, control);
        places += PlaceRule(control);
    }
    Replace(page, PlacesMarker, places);
    std::string colours;
    for (const Scheme& scheme : Schemes)
        colours += Colours(scheme);
    Replace(page, ColoursMarker, colours);
    Replace(page, SizesMarker, Sizes());
    Replace(page, MenuMarker, MenuItems());
    return page;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: board-markup TEMPLATE OUTPUT\n";
        return 1;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in)
            throw std::runtime_error(std::string("cannot read ") + argv[1]);
        const std::string page = Page(std::string(std::istreambuf_iterator<char>(in), {}));
        std::ofstream out(argv[2], std::ios::binary);
        out << page;
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "board-markup: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
