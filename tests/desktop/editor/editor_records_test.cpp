// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"
#include "toolkit/display_text.h"

#include <QAccessible>
#include <QTest>
#include <functional>

TEST_F(EditorTest, ATitleIsStoredOnlyByAClickOnItsLabel)
{
    open(questionLines(2));
    editor.Edit1->setTextBytes("lost title");
    editor.BitBtn4->click();
    EXPECT_EQ(editor.Edit1->textBytes(), "Title");

    // A screen reader presses the label as it presses a button.
    editor.Edit1->setTextBytes("Read title");
    pressAccessibly(editor.Label4);
    EXPECT_EQ(list().front(), "Read title");
}

TEST_F(EditorTest, TextCodePage932CannotHoldIsRefusedBeforeAnythingIsStored)
{
    struct Case {
        const char* name;
        TEdit* TPlivEdit::*box;
        std::function<void(TPlivEdit&)> command;
    };
    const std::vector<Case> cases{
        {"変更", &TPlivEdit::Edit12, [](TPlivEdit& e) { e.BitBtn5->click(); }},
        {"追加", &TPlivEdit::Edit5, [](TPlivEdit& e) { e.BitBtn6->click(); }},
        {"タイトル", &TPlivEdit::Edit1, [](TPlivEdit& e) { QTest::mouseClick(e.Label4, Qt::LeftButton); }},
        {"編集", &TPlivEdit::Edit3, [](TPlivEdit& e) { e.SpeedButton2->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(questionLines(2));
        test.errors.texts.clear();
        TEdit* box = editor.*c.box;
        typeText(box, QStringLiteral("é"));
        const QString typed = box->text();

        c.command(editor);
        ASSERT_EQ(test.errors.texts.size(), 1);
        EXPECT_TRUE(test.errors.texts[0].contains(QStringLiteral("é"))) << test.errors.texts[0].toStdString();
        EXPECT_EQ(list(), questionLines(2));
        EXPECT_EQ(editor.editing().position(), 1);
        EXPECT_EQ(box->text(), typed) << "the box keeps the text for the user to correct";
        EXPECT_FALSE(editor.Edit13->isVisibleTo(&editor));
    }
}

// Screen readers, voice input and on-screen keyboards put text into a box
// without a single key press; 変更 must store what the box shows.
TEST_F(EditorTest, TextSetThroughAccessibilityIsStoredAndSaved)
{
    const auto setByAssistiveTechnology = [](TEdit* box, const QString& text) {
        QAccessible::queryAccessibleInterface(box)->setText(QAccessible::Value, text);
    };
    const std::string path = open(questionLines(2));

    setByAssistiveTechnology(editor.Edit3, QStringLiteral("I like cats."));
    editor.BitBtn5->click();
    Lines changed = recordLines(1);
    changed[question::English] = "I like cats.";
    EXPECT_EQ(list(), concat({{"Title"}, changed, recordLines(2)}));

    // The boxes are empty now: a box set the same way fills a record on its own.
    setByAssistiveTechnology(editor.Edit2, QStringLiteral("猫が好きです。"));
    editor.BitBtn5->click();
    Lines second(question::RecordLines, "");
    second[question::Japanese] = sjis("猫が好きです。");

    save(path);
    EXPECT_EQ(readBytes(path), crlfText(concat({{"Title"}, second, recordLines(2)})));
    EXPECT_TRUE(test.errors.texts.isEmpty());
}
