// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include <QTest>

// Drives the editor window through its widgets and compares what it shows with the list of lines
// behind it. The tests open lists built by the fixture's helpers, click or type as a user would,
// then read the counters, the boxes and the list back. A list is one title line followed by eleven
// lines for each record, which is why the box and list checks count in elevens. Tests that depend
// on focus or access keys must show and activate the window before sending a key.
TEST_F(EditorTest, StartsWithOneEmptyRecordAndReseedsTheGenerator)
{
    EXPECT_EQ(editor.caption(), "PlivEdit  ");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.client()->size(), QSize(671, 363 + 52 + 34))
        << "the layout, the check strip and the voice strip below it";
    // Twelve empty lines are the title plus the eleven lines of one record, so a new file already
    // holds a record to type into.
    EXPECT_EQ(list(), Lines(12, ""));
    EXPECT_EQ(editor.editing().position(), 1);
    EXPECT_EQ(editor.editing().fileName(), "");
    EXPECT_EQ(counters(), "1/1");
    EXPECT_EQ(boxTexts(), Lines(11, ""));
    EXPECT_FALSE(editor.Edit13->isVisibleTo(&editor));
    ASSERT_EQ(test.random.seeds.size(), 2u) << "the main window seeds first, the editor again";
    EXPECT_EQ(test.random.seeds.back(), static_cast<uint32_t>(test.clock.milliseconds / 1000));
}

TEST_F(EditorTest, ShowingFocusesTheTitleBoxAndClosingOnlyHides)
{
    open(questionLines(2));
    editor.BitBtn4->click();
    // This text goes into the box only. The checks after reopening expect it still there and the
    // list unchanged, so hiding the window neither stores nor drops an unfinished edit.
    editor.Edit5->setTextBytes("typed");

    editor.show();
    EXPECT_EQ(editor.focusWidget(), editor.Edit1);

    editor.BitBtn1->click();
    EXPECT_FALSE(editor.isVisible());
    editor.show();
    editor.close();
    EXPECT_FALSE(editor.isVisible());

    editor.show();
    EXPECT_EQ(counters(), "2/2");
    EXPECT_EQ(editor.Edit5->textBytes(), "typed");
    EXPECT_EQ(list(), questionLines(2));
}

TEST_F(EditorTest, TheCountersShowEveryDigitWithinTheirBevelUpToAMillionRecords)
{
    editor.show();
    const auto expectWhole = [&](const char* state) {
        SCOPED_TRACE(state);
        const QRect bevel = editor.Bevel1->geometry();
        const std::vector<TLabel*> parts{editor.Label1, editor.Label3, editor.Label2};
        for (size_t i = 0; i < parts.size(); ++i) {
            TLabel* part = parts[i];
            SCOPED_TRACE(part->text().toStdString());
            // Measures the drawn text against the label's own width, because a label that is too
            // narrow clips digits without any error.
            EXPECT_LE(part->fontMetrics().boundingRect(part->text()).width(), part->width());
            EXPECT_TRUE(bevel.contains(part->geometry()));
            EXPECT_FALSE(part->geometry().intersects(editor.StaticText1->geometry()));
            if (i > 0) {
                // QRect::right() is left plus width minus one, so this limit lets two neighbours
                // share at most one pixel column.
                EXPECT_LE(parts[i - 1]->geometry().right(), part->geometry().left()) << "the parts stand in order";
            }
        }
    };
    expectWhole("a new file");
    Lines big{"Title"};
    for (int record = 1; record <= 100'000; ++record) {
        const Lines lines = recordLines(record);
        big.insert(big.end(), lines.begin(), lines.end());
    }
    open(big);
    EXPECT_EQ(counters(), "1/100000");
    expectWhole("a file of 100,000 records");

    // The captions are set by hand because a real list of this size would need about eleven
    // million lines. placeCounters must then be called directly, as no file was opened to trigger
    // it.
    editor.Label1->setCaption("1000000");
    editor.Label2->setCaption("1000000");
    editor.placeCounters();
    expectWhole("a million records");
    EXPECT_GE(editor.Label2->font().pixelSize(), 9);

    // A short file after a long one must bring back the original position, width and font size, so
    // narrowing for many digits may not carry over.
    reopen(questionLines(3));
    EXPECT_EQ(editor.Label2->pos(), QPoint(474, 227)) << "back in the layout's place";
    EXPECT_EQ(editor.Label2->width(), 36);
    EXPECT_EQ(editor.Label2->font().pixelSize(), 21);
}

TEST_F(EditorTest, TabRunsDownTheRecordBoxesThenToAddAndClear)
{
    editor.show();
    // QApplication::focusWidget() is null while the application has no active window, and the key
    // clicks below are sent to whatever it returns.
    QApplication::setActiveWindow(&editor);
    editor.Edit2->setFocus();
    const std::vector<QWidget*> expected{editor.Edit3,   editor.Edit12,  editor.Edit4, editor.Edit5,  editor.Edit6,
                                         editor.Edit7,   editor.Edit8,   editor.Edit9, editor.Edit10, editor.Edit11,
                                         editor.BitBtn6, editor.BitBtn9, editor.Edit2};
    for (size_t press = 0; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[press]) << "after Tab number " << press + 1;
    }
}

TEST_F(EditorTest, AltAndTheMarkedLetterPressesTheButton)
{
    open(questionLines(3));
    editor.show();
    editor.activateWindow();
    // Qt matches access keys only in the active window, so going on before activation would lose
    // the Alt presses.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    // An access key presses the button as a click does, after its short animation.
    QTest::keyClick(editor.focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counters() == "3/3"; })) << counters();
    QTest::keyClick(editor.focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counters() == "2/3"; })) << counters();
}
