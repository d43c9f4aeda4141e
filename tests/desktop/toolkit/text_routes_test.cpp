// SPDX-License-Identifier: GPL-3.0-or-later
// Text reaches a box by many routes; whichever it took, the bytes a box returns
// are those of the text it shows, and text nobody changed keeps its bytes.
#include "data/program_error.h"
#include "support/test_platform.h"
#include "support/text_routes.h"
#include "toolkit/display_text.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_memo.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One of the byte-keeping boxes, seen through what the routes need: the
// widget that takes the text and the box's bytes in and out.
struct Box {
    // The box owns its widget here, while input and the captured pointers below only refer to that
    // widget or a child of it. They hold as long as owner does. Moving a Box moves this pointer
    // and not the widget, so a factory can return one by value.
    std::unique_ptr<QWidget> owner;
    QWidget* input = nullptr; // where keys, input methods and drops arrive
    std::function<void(const std::string&)> setBytes;
    std::function<std::string()> bytes;
    std::function<void()> selectAll;
};

// The edit is owner and input at once: what arrives by a route and what is read as bytes meet in
// one object.
Box editBox()
{
    auto* edit = new TEdit(nullptr);
    return {std::unique_ptr<QWidget>(edit), edit, [edit](const std::string& b) { edit->setTextBytes(b); },
            [edit] { return edit->textBytes(); }, [edit] { edit->selectAll(); }};
}

// Input lands in the combo's inner line edit, but bytes are set and read on the combo itself, so
// the combo has to notice edits made in its child.
Box comboBox()
{
    auto* combo = new TComboBox(nullptr);
    // The list holds one item that matches none of the texts the tests enter, so a box that fell
    // back to its item would fail the comparison.
    combo->addItemBytes(sjis("選べる文"));
    return {std::unique_ptr<QWidget>(combo), combo->lineEdit(),
            [combo](const std::string& b) { combo->setTextBytes(b); }, [combo] { return combo->textBytes(); },
            [combo] { combo->lineEdit()->selectAll(); }};
}

// The memo's one line stands for its text.
Box memoBox()
{
    // Drops go to the viewport, so that is the input; keyTarget() sends keys and input methods to
    // the memo instead.
    auto* memo = new TMemo(nullptr);
    return {std::unique_ptr<QWidget>(memo), memo->viewport(),
            [memo](const std::string& b) { memo->setLines(LineList(std::vector<std::string>{b})); },
            [memo] {
                // With any count but one the result is a note such as "(2 lines)". The comparison
                // then fails with the count in its message, and get(0) is not called on an empty
                // list.
                const LineList& lines = memo->lines();
                return lines.count() == 1 ? lines.get(0) : "(" + std::to_string(lines.count()) + " lines)";
            },
            [memo] { memo->selectAll(); }};
}

QWidget* keyTarget(const Box& box)
{
    // A plain text edit takes its keys and input methods itself, its drops on the viewport.
    auto* memo = qobject_cast<TMemo*>(box.owner.get());
    return memo ? static_cast<QWidget*>(memo) : box.input;
}

// With everything selected, the first character typed replaces the old text and the rest follow
// it, so the box ends with text alone.
void typeOver(Box& box, const QString& text)
{
    box.selectAll();
    typeText(keyTarget(box), text);
}

void commitOver(Box& box, const QString& text)
{
    box.selectAll();
    commitThroughInputMethod(keyTarget(box), text);
}

void pasteOver(Box& box, const QString& text)
{
    box.selectAll();
    pasteWithKeys(keyTarget(box), text);
}

// A drop inserts at the point it lands on, so the old text is deleted first; otherwise the result
// would mix both.
void dropOnto(Box& box, const QString& text)
{
    box.selectAll();
    QTest::keyClick(keyTarget(box), Qt::Key_Delete);
    QMimeData data;
    data.setText(text);
    const QPointF at(2, 2);
    // A drop is the end of a drag, so enter and move go before it, as they would from a real
    // pointer. sendEvent() returns only after the event is handled, so the events and data may
    // live on the stack.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.input, &enter);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.input, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.input, &drop);
}

// What screen readers, voice input and on-screen keyboards do.
void setThroughAccessibility(Box& box, const QString& text)
{
    // Boxes differ in what they offer to assistive tools: where there is an editable text
    // interface the text is replaced through it, otherwise it is set as the control's value.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(keyTarget(box));
    // ASSERT_NE leaves only this function, not the test that called it, so the caller still goes
    // on to its own check of the bytes.
    ASSERT_NE(accessible, nullptr);
    if (accessible->editableTextInterface())
        replaceThroughAccessibility(keyTarget(box), text);
    else
        accessible->setText(QAccessible::Value, text);
}

// These are Qt's own setters, not setTextBytes() or setLines(), so the box gets new text without
// being handed bytes for it. The memo's input is its viewport, which is no QLineEdit, and so it
// takes the second branch.
void setFromCode(Box& box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box.input))
        edit->setText(text);
    else
        static_cast<TMemo*>(box.owner.get())->setPlainText(text);
}

// One undo is matched by one redo, so the box ends with the typed text however much of the typing
// a single undo step takes back.
void typeUndoRedo(Box& box, const QString& text)
{
    typeOver(box, text);
    QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

struct Route {
    const char* name;
    std::function<void(Box&, const QString&)> enter;
};

// The table is built on the first call and kept for the run, so the reference stays valid. A route
// added here is tried on each box by both tests that loop over it.
const std::vector<Route>& routes()
{
    static const std::vector<Route> all{
        {"keys", typeOver},          {"input method commit", commitOver}, {"paste", pasteOver},
        {"drag and drop", dropOnto}, {"undo then redo", typeUndoRedo},    {"accessibility", setThroughAccessibility},
        {"code", setFromCode},
    };
    return all;
}

struct Widget {
    const char* name;
    // A factory and not a box: each case makes a fresh widget, so no selection, undo history or
    // kept bytes pass from one case to the next.
    Box (*make)();
};

const std::vector<Widget>& widgets()
{
    static const std::vector<Widget> all{{"edit", editBox}, {"combo box", comboBox}, {"memo", memoBox}};
    return all;
}

} // namespace

TEST(TextRoutes, EveryRouteIntoEveryBoxReturnsTheBytesOfTheShownText)
{
    // The box starts with bytes it has to keep as given, since \xFF does not decode. If a route
    // changed the text without the box noticing, these old bytes would come back instead of the
    // new encoding.
    const std::string original = "old \xFF text";
    for (const Widget& widget : widgets()) {
        for (const Route& route : routes()) {
            SCOPED_TRACE(std::string(widget.name) + " by " + route.name);
            Box box = widget.make();
            box.setBytes(original);
            route.enter(box, QStringLiteral("日本語の文"));
            EXPECT_EQ(box.bytes(), sjis("日本語の文"));
        }
    }
}

TEST(TextRoutes, TextPutBackAsItWasKeepsItsOriginalBytes)
{
    // Undecodable bytes show as U+FFFD; the box must not re-encode them once
    // the text on screen is the original again, by whatever route.
    const std::string original = "a\xFF\x82\xA0";
    struct Case {
        const char* name;
        std::function<void(Box&)> act;
    };
    const std::vector<Case> cases{
        {"untouched", [](Box&) {}},
        {"typed then undone",
         [](Box& box) {
             // The "x" replaces the whole selected text, so the one Ctrl+Z after it has to remove
             // the "x" and bring the old text back.
             typeOver(box, QStringLiteral("x"));
             QTest::keyClick(keyTarget(box), Qt::Key_Z, Qt::ControlModifier);
         }},
        {"same text set through accessibility", [&](Box& box) { setThroughAccessibility(box, toDisplay(original)); }},
    };
    for (const Widget& widget : widgets()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(widget.name) + ": " + c.name);
            Box box = widget.make();
            box.setBytes(original);
            c.act(box);
            EXPECT_EQ(box.bytes(), original);
        }
    }
}

TEST(TextRoutes, TextCodePage932CannotHoldIsRefusedWhateverTheRoute)
{
    for (const Widget& widget : widgets()) {
        for (const Route& route : routes()) {
            SCOPED_TRACE(std::string(widget.name) + " by " + route.name);
            Box box = widget.make();
            box.setBytes("old");
            route.enter(box, QStringLiteral("café"));
            // Entering "é" is not expected to fail; the error comes when the bytes are read.
            // Neither a substitute character nor the earlier "old" may be returned in its place.
            EXPECT_THROW(box.bytes(), ToolkitError);
        }
    }
}
