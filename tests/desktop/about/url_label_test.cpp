// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/url_label.h"
#include "support/hand_pointer.h"
#include "support/test_platform.h"
#include "toolkit/cursors.h"
#include "toolkit/look.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Feeds a link label single pointer and button steps, then checks its font colour, the links it
// opens and its cursor. A test lists its steps as values of Step, and run turns each into a Qt
// event on the fixture's label. Opened links gather in the test platform's shell, which the label
// is given when it is built. The label keeps its state from step to step, so the order of the
// steps is part of what a case says.
const std::string link = "https://plivor.example.org/docs";
const QPoint inside(5, 5);
// Left of the label and below its 15 pixels, so a release here counts as off the label.
const QPoint outside(-20, 40);

// A press and its release are separate steps so that a case can check the label in between or put
// a Leave between them.
enum class Step { Enter, Leave, PressLeft, PressRight, PressMiddle, DoubleClick, ReleaseInside, ReleaseOutside };

// A link label at rest in teal, as the About box shows its links.
class UrlLabelTest : public testing::Test {
protected:
    UrlLabelTest()
    {
        label.setFontColour(look::teal());
        label.resize(200, 15);
    }

    void run(Step step)
    {
        switch (step) {
        case Step::Enter: {
            // Enter and Leave are sent straight to the label, so the real pointer's position does
            // not decide when they happen. The label has no parent, so the same point serves as
            // its local and its window position.
            QEnterEvent enter(inside, inside, label.mapToGlobal(inside));
            QApplication::sendEvent(&label, &enter);
            break;
        }
        case Step::Leave: {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&label, &leave);
            break;
        }
        case Step::PressLeft:
            QTest::mousePress(&label, Qt::LeftButton, {}, inside);
            break;
        case Step::PressRight:
            QTest::mousePress(&label, Qt::RightButton, {}, inside);
            break;
        case Step::PressMiddle:
            QTest::mousePress(&label, Qt::MiddleButton, {}, inside);
            break;
        case Step::DoubleClick:
            QTest::mouseDClick(&label, Qt::LeftButton, {}, inside);
            break;
        case Step::ReleaseInside:
            QTest::mouseRelease(&label, Qt::LeftButton, {}, inside);
            break;
        case Step::ReleaseOutside:
            QTest::mouseRelease(&label, Qt::LeftButton, {}, outside);
            break;
        }
    }

    TestPlatform test;
    // Takes the shell of the platform declared above, which therefore has to be built first.
    TURLLabel label{nullptr, test.platform.shell, link};
};

TEST_F(UrlLabelTest, ColourFollowsThePointerAndTheButton)
{
    struct Case {
        Step step;
        QColor colour;
        const char* what;
    };
    // One continuous sequence on one label, each row starting from the colour the row before left.
    // The release outside returns to teal without a Leave, which is why the next row can enter
    // again.
    const Case cases[] = {
        {Step::Enter, look::aqua(), "pointer enters"},
        {Step::PressLeft, QColor(255, 0, 0), "button pressed"},
        {Step::ReleaseInside, look::aqua(), "released over the label"},
        {Step::PressLeft, QColor(255, 0, 0), "pressed again"},
        {Step::ReleaseOutside, look::teal(), "released elsewhere: the colour from before entering"},
        {Step::Enter, look::aqua(), "pointer enters again"},
        {Step::Leave, look::teal(), "pointer leaves"},
    };
    for (const Case& c : cases) {
        run(c.step);
        EXPECT_EQ(label.fontColour(), c.colour) << c.what;
    }
}

TEST_F(UrlLabelTest, EveryPressOpensTheCaptionOnce)
{
    struct Case {
        std::vector<Step> steps;
        int opens;
        const char* what;
    };
    // Opening hangs on the press, not the release. The double-click row counts 2: the first press
    // opens the link once, the double-click step opens it again, and the two releases add nothing.
    // Dragging off before the release does not take the opening back.
    const Case cases[] = {
        {{Step::PressLeft, Step::ReleaseInside}, 1, "left button"},
        {{Step::PressRight, Step::ReleaseInside}, 1, "right button"},
        {{Step::PressMiddle, Step::ReleaseInside}, 1, "middle button"},
        {{Step::PressLeft, Step::ReleaseInside, Step::DoubleClick, Step::ReleaseInside}, 2, "double-click"},
        {{Step::Enter, Step::PressLeft, Step::Leave, Step::ReleaseOutside}, 1, "press, drag off, release"},
        {{Step::Enter, Step::ReleaseInside, Step::Leave}, 0, "no press"},
    };
    for (const Case& c : cases) {
        // The cases share one shell, so what the case before opened has to go first.
        test.shell.opened.clear();
        for (Step step : c.steps)
            run(step);
        // Builds a list of as many copies of the link as opens are expected; 0 gives an empty
        // list.
        EXPECT_EQ(test.shell.opened, std::vector<std::string>(c.opens, link)) << c.what;
    }
}

TEST_F(UrlLabelTest, OpensTheCaptionAsUtf8)
{
    // The caption holds code page 932 bytes, and the shell must receive the same two characters in
    // UTF-8. The second byte of 本 is 7B, which alone would be "{", so a conversion byte by byte
    // would fail here.
    TURLLabel japanese(nullptr, test.platform.shell, "https://example.org/\x93\xfa\x96\x7b"); // 日本
    QTest::mousePress(&japanese, Qt::LeftButton, {}, inside);
    EXPECT_EQ(test.shell.opened, std::vector<std::string>{"https://example.org/日本"});
}

TEST(URLLabelCursor, LinkLabelsShareOneEntryAt32761)
{
    TestPlatform test;
    TURLLabel first(nullptr, test.platform.shell, "a");
    // Counted after the first label exists, so an entry added by that label is already included
    // and the second must add none.
    const int entries = screenCursors().count();
    TURLLabel second(nullptr, test.platform.shell, "b");

    EXPECT_EQ(screenCursors().count(), entries);
    const std::optional<QCursor> entry = screenCursors().find(32761);
    // Stops the test here if the entry is missing, since the next check reads the value out of the
    // optional.
    ASSERT_TRUE(entry.has_value());
    expectHandPointer(*entry);
    expectHandPointer(first.cursor());
    expectHandPointer(second.cursor());
}

} // namespace
