// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include <QTest>

TEST_F(EditorTest, NothingChangedMeansNoQuestion)
{
    open(questionLines(3));
    editor.BitBtn4->click();
    editor.BitBtn7->click();
    editor.Edit4->setTextBytes("typed but not stored");
    // クリア empties the boxes, so the text set above is gone before the next file is opened, and it
    // never reached the list.
    editor.BitBtn9->click();
    open(questionLines(1), "other.plv");

    EXPECT_TRUE(editor.canClose());
    EXPECT_TRUE(test.dialogs.unsavedQuestions.isEmpty());
}

// The boxes are left as loaded, so even storing identical lines counts as a change. Cancel is the
// answer on each pass, because a false result from canClose() then proves that the question was
// asked.
TEST_F(EditorTest, EveryCommandThatChangesTheListAsksBeforeClosing)
{
    const std::vector<std::pair<const char*, TButton * TPlivEdit::*>> commands{
        {"変更", &TPlivEdit::BitBtn5}, {"追加", &TPlivEdit::BitBtn6}, {"移動", &TPlivEdit::BitBtn10}};
    for (const auto& [name, button] : commands) {
        SCOPED_TRACE(name);
        reopen(questionLines(2));
        (editor.*button)->click();
        test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
        EXPECT_FALSE(editor.canClose());
    }
    // The title is stored by a click on its label, which is not a TButton and so does not fit the
    // table above.
    reopen(questionLines(2));
    QTest::mouseClick(editor.Label4, Qt::LeftButton);
    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
    EXPECT_FALSE(editor.canClose()) << "タイトル";
}

// Covers the outcomes of the question and of the save it may start. Choosing Save is not enough to
// let the program end: the file must really have been written, so a cancelled dialog or a failed
// write keeps it open.
TEST_F(EditorTest, TheAnswerToTheUnsavedQuestionDecidesWhetherTheProgramMayEnd)
{
    struct Case {
        const char* name;
        UnsavedChoice choice;
        std::optional<std::string> savePath; // the save dialog's answer, when it runs
        bool mayClose;
        bool written;
        bool error;
    };
    const std::vector<Case> cases{
        {"cancel", UnsavedChoice::Cancel, std::nullopt, false, false, false},
        {"discard", UnsavedChoice::Discard, std::nullopt, true, false, false},
        {"save", UnsavedChoice::Save, "saved.plv", true, true, false},
        {"save, dialog cancelled", UnsavedChoice::Save, std::nullopt, false, false, false},
        {"save, file not created", UnsavedChoice::Save, "no-such-folder/saved.plv", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case wrote, so that the existence check below speaks for this
        // case alone.
        std::filesystem::remove(dir.file("saved.plv"));
        test.errors.texts.clear();
        reopen(questionLines(1));
        // Changes the list, without which there would be no question to answer.
        editor.BitBtn10->click();
        test.dialogs.unsavedAnswers.push_back(c.choice);
        // Without a path no answer is scripted, which the save dialog treats as cancelled.
        if (c.savePath)
            test.dialogs.saveAnswers.push_back(dir.file(*c.savePath));

        EXPECT_EQ(editor.canClose(), c.mayClose);
        EXPECT_EQ(std::filesystem::exists(dir.file("saved.plv")), c.written);
        EXPECT_EQ(test.errors.texts.size(), c.error ? 1 : 0);
        EXPECT_EQ(test.dialogs.unsavedQuestions.size(), 1);
        // An answer left unused must not reach the save dialog of a later case.
        test.dialogs.saveAnswers.clear();
    }
}

TEST_F(EditorTest, ASavedListClosesWithoutAQuestion)
{
    open(questionLines(1));
    editor.BitBtn5->click();
    save(dir.file("saved.plv"));
    EXPECT_TRUE(editor.canClose());
    EXPECT_TRUE(test.dialogs.unsavedQuestions.isEmpty());
}

// Three rounds on the same two files: Cancel keeps the changed list and the file name, Save writes
// the list before the other file is chosen, and Discard drops the change.
TEST_F(EditorTest, OpeningAnotherFileAsksFirstWhenChangesWereNeverSaved)
{
    const std::string first = open(questionLines(2));
    editor.BitBtn5->click();
    const Lines changed = list();
    const std::string second = dir.file("second.plv");
    writeBytes(second, crlfText(questionLines(3)));

    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
    editor.BitBtn2->click();
    EXPECT_EQ(test.dialogs.openRequests.size(), 1u) << "a cancelled question shows no open dialog";
    EXPECT_EQ(list(), changed);
    EXPECT_EQ(editor.editing().fileName(), first);

    // Forgets the events of the first round so that the exact sequence of the second can be
    // compared.
    test.log.events.clear();
    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Save);
    test.dialogs.saveAnswers.push_back(first);
    test.dialogs.openAnswers.push_back(second);
    editor.BitBtn2->click();
    EXPECT_EQ(test.log.events, (std::vector<std::string>{"unsaved-question", "save-dialog", "open-dialog"}));
    EXPECT_EQ(readBytes(first), crlfText(changed));
    EXPECT_EQ(list(), questionLines(3));

    // Changes the list of the second file, so that there is something to discard.
    editor.BitBtn6->click();
    test.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
    test.dialogs.openAnswers.push_back(first);
    editor.BitBtn2->click();
    // Reading the first file back also confirms that the save in the second round reached the
    // disk.
    EXPECT_EQ(list(), changed);
    EXPECT_EQ(readBytes(second), crlfText(questionLines(3))) << "discarded changes are not written";
}
