// SPDX-License-Identifier: MIT
// Writes the page from its template and the board layout, at build time:
// each control's element gets its kind and look as classes, its text (a
// readout's after its name, unseen, for a screen reader to read first), and
// `hidden` where the layout hides it, and the style gets each control's
// place. The template holds the elements empty, with only what the page
// adds of its own (roles, names for a screen reader, the handlers).
//
//   board-markup TEMPLATE OUTPUT
//
// Stops with a message and exit status 1 when the template lacks a control's
// element or the marker for the places, or gives an element a text, class or
// hidden of its own.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "run/board_layout.h"

namespace {

using run::layout::Control;
using run::layout::Kind;
using run::layout::Look;

// Where the style takes the places, one rule a control.
constexpr std::string_view PlacesMarker = "/* the board's places */";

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
    const plant::Place& p = control.place;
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
    if (control.hidden)
        attributes += " hidden";
    if (ShowsText(control) && *control.text) {
        if (page.compare(tagEnd + 1, 2, "</") != 0)
            throw std::runtime_error("the layout gives the text of the element " + id);
        page.insert(tagEnd + 1, Text(control));
    }
    page.insert(tagEnd, attributes);
}

std::string Page(std::string page)
{
    std::string places;
    for (const Control& control : run::layout::Controls) {
        Fill(page, control);
        places += PlaceRule(control);
    }
    const std::size_t marker = page.find(PlacesMarker);
    if (marker == std::string::npos)
        throw std::runtime_error("the template's style has no " + std::string(PlacesMarker));
    page.replace(marker, PlacesMarker.size() + 1, places);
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
