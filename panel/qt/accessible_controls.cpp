// SPDX-License-Identifier: MIT
// The accessible interfaces of the board's own control classes.
#include "kit/accessible_controls.h"

#include <memory>

#include <QAccessibleWidget>
#include <QKeyEvent>

#include "kit/auto_size_label.h"
#include "kit/bevel_panel.h"
#include "kit/control_scroll_bar.h"
#include "kit/declarations.h"
#include "kit/memo.h"

namespace accessibility {

namespace {

// Where the line holding `offset` starts.
int LineStart(const QString& text, int offset)
{
    // The search starts one before the offset, so a newline belongs to the line it ends: in
    // "ab\ncd" offset 2 gives 0 and offset 4 gives 3. Offset 0 is handled apart because a start of
    // -1 would make lastIndexOf search from the end of the text.
    return offset <= 0 ? 0 : int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
}

// Text drawn as plain lines, read through the text interface: a screen
// reader gets it whole, by line, word or character, and where each
// character is on the screen. The caret is invisible: only a screen reader
// follows it.
class PlainTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    PlainTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    virtual QString Text() const = 0;

    QAccessible::Role role() const override
    {
        // Asked anew at each call, so a widget declared a notice overrides the role given to the
        // constructor.
        return IsNotice(widget()) ? QAccessible::Notification : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        // A widget without an accessible name of its own is named by the text it shows.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return DeclaredRelations(widget(), match);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast to the exact base matters: with two base classes the text interface lies at
        // another address than the object, and the caller gets only a void pointer.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Nothing can be selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override { return caret_; }

    void setCursorPosition(int position) override
    {
        // The upper bound is the count itself, not the last index, as the caret may stand after
        // the last character.
        position = qBound(0, position, characterCount());
        if (position == caret_)
            return;
        // Stored before the event goes out, so a reader that asks for the position in answer gets
        // the new one. A move to the same place has already returned and sends nothing.
        caret_ = position;
        QAccessibleTextCursorEvent event(widget(), caret_);
        QAccessible::updateAccessibility(&event);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return Text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(Text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString text = Text();
        if (offset < 0 || offset >= text.size())
            return {};
        const int lineStart = LineStart(text, offset);
        const int line = int(text.left(lineStart).count(QLatin1Char('\n')));
        const QString lineText = text.mid(lineStart).section(QLatin1Char('\n'), 0, 0);
        const QFontMetrics metrics = widget()->fontMetrics();
        const QPoint origin = LineOrigin(line, lineText);
        const int column = offset - lineStart;
        const QRect local(origin.x() + metrics.horizontalAdvance(lineText.left(column)), origin.y(),
                          metrics.horizontalAdvance(text.at(offset)), metrics.height());
        // The interface works in screen coordinates, while LineOrigin and the font metrics give
        // widget ones.
        return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        // The reverse of characterRect: finds the line whose height holds the point, then adds up
        // character widths until one passes it. With characters 8 wide and the origin at 0, x = 10
        // is not below 8 but is below 16, so it is column 1.
        const QString text = Text();
        const QFontMetrics metrics = widget()->fontMetrics();
        const QPoint local = widget()->mapFromGlobal(point);
        int lineStart = 0;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int line = 0; line < lines.size(); ++line) {
            const QPoint origin = LineOrigin(line, lines[line]);
            if (local.y() >= origin.y() && local.y() < origin.y() + metrics.height()) {
                int x = origin.x();
                for (int column = 0; column < lines[line].size(); ++column) {
                    x += metrics.horizontalAdvance(lines[line].at(column));
                    if (local.x() >= origin.x() && local.x() < x)
                        return lineStart + column;
                }
                // The point is level with this line but left or right of its text, so no other
                // line is tried.
                return -1;
            }
            // The extra 1 stands for the newline that split removed: after "ab" the next line
            // starts at offset 3.
            lineStart += int(lines[line].size()) + 1;
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        // The empty range at the offset goes with the empty string: no run of text has attributes
        // to report.
        return {};
    }

protected:
    // Where a line's text starts, in the widget.
    virtual QPoint LineOrigin(int line, const QString&) const
    {
        // Counts from the widget's top left corner, which suits text drawn without frame or
        // margin; subclasses that draw elsewhere override this, and both characterRect and
        // offsetAtPoint follow.
        return {0, line * widget()->fontMetrics().lineSpacing()};
    }

private:
    // An offset into Text(), kept here because the widget itself has no caret.
    int caret_ = 0;
};

// A readout or caption: its name says what it is, its text is what it shows.
class LabelAccessible : public PlainTextAccessible {
public:
    explicit LabelAccessible(AutoSizeLabel* label) : PlainTextAccessible(label, QAccessible::StaticText) {}

    QString Text() const override { return static_cast<const AutoSizeLabel*>(widget())->text(); }
};

// A memo: read-only lines that the arrow keys walk through, so a screen
// reader reads them one at a time.
class MemoAccessible : public PlainTextAccessible {
public:
    explicit MemoAccessible(Memo* memo) : PlainTextAccessible(memo, QAccessible::EditableText), keys_(this)
    {
        // The filter sees the memo's keys before the memo does. It is a member, so it goes with
        // this interface, and Qt drops a destroyed filter from the object it watched.
        memo->installEventFilter(&keys_);
    }

    QString Text() const override { return TheMemo().Text(); }

    // An announcement reads the name and the description, so the text comes
    // after what the description says to do.
    QString text(QAccessible::Text t) const override
    {
        const QString result = PlainTextAccessible::text(t);
        if (t != QAccessible::Description || !IsNotice(widget()))
            return result;
        return result.isEmpty() ? Text() : result + QStringLiteral("\n\n") + Text();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = PlainTextAccessible::state();
        s.multiLine = true;
        return s;
    }

protected:
    QPoint LineOrigin(int line, const QString&) const override
    {
        // Starts at the memo's text rectangle instead of the widget's corner, so the position of
        // each line allows for what surrounds the text.
        return TheMemo().TextRect().topLeft() + QPoint(0, line * widget()->fontMetrics().lineSpacing());
    }

private:
    const Memo& TheMemo() const { return *static_cast<const Memo*>(widget()); }

    // The caret after a key, or -1 for a key that does not move it.
    int CaretAfter(const QKeyEvent& key) const
    {
        const QString text = Text();
        const int caret = cursorPosition();
        const int lineStart = LineStart(text, caret);
        // Searched from the caret itself, so a caret standing on a newline is already at its
        // line's end. No newline found means the last line, which ends with the text.
        const int next = int(text.indexOf(QLatin1Char('\n'), caret));
        const int lineEnd = next < 0 ? int(text.size()) : next;
        const bool ctrl = key.modifiers() & Qt::ControlModifier;
        switch (key.key()) {
        case Qt::Key_Left: return qMax(0, caret - 1);
        case Qt::Key_Right: return qMin(int(text.size()), caret + 1);
        case Qt::Key_Home: return ctrl ? 0 : lineStart;
        case Qt::Key_End: return ctrl ? int(text.size()) : lineEnd;
        // One before the line start is the newline ending the previous line, so this yields that
        // line's start: in "ab\ncd" caret 4 has line start 3, and LineStart of 2 is 0. On the
        // first line the offset is -1 and the result 0. The column is not kept.
        case Qt::Key_Up: return LineStart(text, lineStart - 1);
        // Goes to the start of the next line; on the last line the caret stays, which still counts
        // as a handled key.
        case Qt::Key_Down: return next < 0 ? caret : next + 1;
        default: return -1;
        }
    }

    class Keys : public QObject {
    public:
        explicit Keys(MemoAccessible* memo) : memo_(memo) {}

        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            const int caret = memo_->CaretAfter(*static_cast<QKeyEvent*>(event));
            // Keys that do not move the caret, Tab among them, pass on to the memo as usual.
            if (caret < 0)
                return false;
            memo_->setCursorPosition(caret);
            // Swallows the key even when the caret was already at the edge and did not move.
            return true;
        }

    private:
        MemoAccessible* memo_;
    };

    Keys keys_;
};

// A station's box, or the banner with its caption.
class PanelAccessible : public PlainTextAccessible {
public:
    explicit PanelAccessible(BevelPanel* panel) : PlainTextAccessible(panel, QAccessible::Grouping) {}

    QString Text() const override { return static_cast<const BevelPanel*>(widget())->Caption(); }

    // Goes past PlainTextAccessible to the widget's own state, so a box is not reported as
    // read-only text.
    QAccessible::State state() const override { return QAccessibleWidget::state(); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // A box without a caption has no text to read. Null is returned here because the base
        // class would hand out the text interface regardless.
        if (t == QAccessible::TextInterface && Text().isEmpty())
            return nullptr;
        return PlainTextAccessible::interface_cast(t);
    }

protected:
    QPoint LineOrigin(int, const QString& line) const override
    {
        const QFontMetrics metrics = widget()->fontMetrics();
        const QRect inside = widget()->contentsRect();
        // Centres the caption by hand. For an inside 100 wide starting at 0, QRect puts the centre
        // at 49; adding 1 gives 50, and a text 40 wide then starts at 30, with 30 left on either
        // side.
        return {inside.center().x() + 1 - metrics.horizontalAdvance(line) / 2,
                inside.center().y() + 1 - metrics.height() / 2};
    }
};

// A setting bar: its value is the setting, 0 to 100, the thumb at the top
// meaning 100, and Increase raises it, as the Up key does.
class SettingAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SettingAccessible(ControlScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(Setting());
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        // Gives the relations declared for the bar, such as the readout that shows its setting.
        return DeclaredRelations(widget(), match);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return Setting(); }
    // Takes a setting, not a bar position: 30 puts the bar at 70. The slider itself holds the
    // value within its range.
    void setCurrentValue(const QVariant& value) override { Bar().setValue(Flipped(value.toInt())); }
    // Turning the range upside down maps it onto itself, so the limits need no flipping.
    QVariant maximumValue() const override { return Bar().maximum(); }
    QVariant minimumValue() const override { return Bar().minimum(); }
    QVariant minimumStepSize() const override { return Bar().singleStep(); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString& action) override
    {
        // The directions cross over: a step down in the bar's value is a step up in the setting,
        // so Increase at setting 30 moves the bar from 70 to 69 and the setting to 31.
        if (action == increaseAction())
            Bar().triggerAction(QAbstractSlider::SliderSingleStepSub);
        else if (action == decreaseAction())
            Bar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == increaseAction())
            return {QStringLiteral("Up")};
        if (action == decreaseAction())
            return {QStringLiteral("Down")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    ControlScrollBar& Bar() const { return *static_cast<ControlScrollBar*>(widget()); }
    // The bar's range turned upside down: a position to a setting and back.
    int Flipped(int value) const { return Bar().minimum() + Bar().maximum() - value; }
    // The game's reading of the bar: with a range of 0 to 100, a value of 100 is setting 0.
    int Setting() const { return Flipped(Bar().value()); }
};

}  // namespace

// Qt calls this with the name of an object's class and, when it gets null, with those of its base
// classes, so other widgets keep Qt's own interfaces. The names are compared as strings: a renamed
// class must be renamed here too, or it silently loses its interface.
QAccessibleInterface* BoardControlInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("AutoSizeLabel"))
        return new LabelAccessible(qobject_cast<AutoSizeLabel*>(object));
    if (className == QLatin1String("Memo"))
        return new MemoAccessible(qobject_cast<Memo*>(object));
    if (className == QLatin1String("BevelPanel"))
        return new PanelAccessible(qobject_cast<BevelPanel*>(object));
    if (className == QLatin1String("ControlScrollBar"))
        return new SettingAccessible(qobject_cast<ControlScrollBar*>(object));
    return nullptr;
}

}  // namespace accessibility
