// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include <QTest>

TEST_F(EditorTest, StartsWithOneEmptyRecordAndReseedsTheGenerator)
{
    EXPECT_EQ(editor.caption(), "PlivEdit  ");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.client()->size(), QSize(671, 363 + 52 + 34))
        << "the layout, the check strip and the voice strip below it";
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
    open(questionFile(2));
    editor.BitBtn4->click();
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
    EXPECT_EQ(list(), questionFile(2));
}

TEST_F(EditorTest, TabRunsDownTheRecordBoxesThenToAddAndClear)
{
    editor.show();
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
    open(questionFile(3));
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    // An access key presses the button as a click does, after its short animation.
    QTest::keyClick(editor.focusWidget(), Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counters() == "3/3"; })) << counters();
    QTest::keyClick(editor.focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counters() == "2/3"; })) << counters();
}
