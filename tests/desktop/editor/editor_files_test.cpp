// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

// Opens two files in turn, so that the caption, the counters and the focus must come from the
// second. Its request is the last one recorded, hence back().
TEST_F(EditorTest, OpeningAsksForAQuestionFileAndNamesItInTheCaption)
{
    open(questionLines(1));
    editor.BitBtn4->click();
    const std::string path = open(questionLines(2), "lesson.plv");
    EXPECT_EQ(editor.caption(), "PlivEdit " + path);
    EXPECT_EQ(editor.focusWidget(), editor.Edit1);
    EXPECT_EQ(counters(), "1/2");
    const FileDialogRequest& request = test.dialogs.openRequests.back();
    EXPECT_EQ(request.filter, QStringLiteral("問題ファイル(*.plv)|*.plv|問題ファイル(*.dat)|*.dat|すべて|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("plv"));
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

TEST_F(EditorTest, SavingAFileJustOpenedGivesBackItsBytes)
{
    // Bytes outside ASCII would come back altered if the text were converted on the way, and the
    // two lines after the last record would be lost if only whole records were kept.
    const std::string original = "\x91\xE6\x82\x54\x89\xDB \xFF\r\n" + crlfText(recordLines(1))
                                 + crlfText(recordLines(2)) + "surplus\r\n\x82\xA0\r\n";
    const std::string opened = dir.file("lesson.plv");
    writeBytes(opened, original);
    test.dialogs.openAnswers.push_back(opened);
    editor.BitBtn2->click();

    const std::string copy = dir.file("copy.plv");
    save(copy);
    EXPECT_EQ(readBytes(copy), original);
    EXPECT_EQ(editor.editing().fileName(), copy);
    EXPECT_EQ(editor.caption(), "PlivEdit " + copy) << "the caption names the file saved";

    const FileDialogRequest& request = test.dialogs.saveRequests.back();
    EXPECT_EQ(request.fileName, QString::fromStdString(opened)) << "the dialog proposes the file opened";
    EXPECT_EQ(request.filter, QStringLiteral("問題ファイル (*.plv)|*.plv|問題ファイル (*.dat)|*.dat|すべて|*.*"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("plv"));
    EXPECT_TRUE(request.confirmOverwrite);

    // Saving a second time shows that the dialog now proposes the copy, the name last saved under,
    // and that the bytes survive this round too.
    save(opened);
    EXPECT_EQ(test.dialogs.saveRequests.back().fileName, QString::fromStdString(copy));
    EXPECT_EQ(readBytes(opened), original);
}

TEST_F(EditorTest, CancellingEitherDialogChangesNothing)
{
    const std::string path = open(questionLines(2));
    // Moves to record 2, so that a return to the first record would show in the counters.
    editor.BitBtn4->click();

    // No answers are queued for the dialogs, which makes them count as cancelled. Of the two open
    // requests expected below, the first is from open().
    editor.BitBtn2->click();
    editor.BitBtn3->click();

    EXPECT_EQ(test.dialogs.openRequests.size(), 2u);
    EXPECT_EQ(test.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(editor.editing().fileName(), path);
    EXPECT_EQ(editor.caption(), "PlivEdit " + path);
    EXPECT_EQ(list(), questionLines(2));
    EXPECT_EQ(counters(), "2/2");
    EXPECT_TRUE(test.errors.texts.isEmpty());
}

// After the failure the Editing holds the missing path while the caption keeps the file opened
// before, so the two names differ.
TEST_F(EditorTest, AFileThatCannotBeOpenedIsProposedByTheNextSave)
{
    const std::string opened = open(questionLines(2));
    editor.BitBtn4->click();
    const std::string missing = dir.file("missing.plv");
    test.dialogs.openAnswers.push_back(missing);
    editor.BitBtn2->click();

    EXPECT_EQ(test.errors.texts, QStringList{QString::fromStdString("ファイル " + missing + " は開けません")});
    EXPECT_EQ(editor.editing().fileName(), missing);
    EXPECT_EQ(editor.caption(), "PlivEdit " + opened);

    // This dialog is cancelled, as no answer is queued; only the name it proposes matters.
    editor.BitBtn3->click();
    EXPECT_EQ(test.dialogs.saveRequests.back().fileName, QString::fromStdString(missing));
}
