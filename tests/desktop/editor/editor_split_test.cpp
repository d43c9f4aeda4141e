// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "data/answer_joining.h"
#include "toolkit/display_text.h"

namespace {

std::vector<std::string> choiceTexts(const TPlivEdit& editor)
{
    return {editor.Edit4->textBytes(), editor.Edit5->textBytes(), editor.Edit6->textBytes(), editor.Edit7->textBytes(),
            editor.Edit8->textBytes(), editor.Edit9->textBytes(), editor.Edit10->textBytes()};
}

} // namespace

TEST_F(EditorTest, AMarkedSentenceBecomesARecordTheQuizAccepts)
{
    const std::string english = "She has lived in Tokyo for ten years now.";
    const std::string marked = "She/ has/ lived/ in/ Tokyo/ for/ ten/ years/ now.|";
    editor.Edit2->setTextBytes(sjis("彼女は今東京に住んで十年になる。"));
    editor.Edit3->setTextBytes(english);

    editor.SpeedButton2->click();
    EXPECT_TRUE(editor.Edit13->isVisibleTo(&editor));
    EXPECT_EQ(editor.Edit13->textBytes(), english);
    EXPECT_EQ(editor.focusWidget(), editor.Edit13);

    editor.Edit13->setTextBytes(marked);
    test.random.draws = {3, 7, 0, 5, 2, 6};
    editor.SpeedButton1->click();
    EXPECT_TRUE(test.random.draws.empty());
    EXPECT_EQ(editor.Edit12->textBytes(), "She");
    EXPECT_EQ(choiceTexts(editor), (std::vector<std::string>{"lived", "in", "ten", "years", "has", "Tokyo", "for"}));
    EXPECT_EQ(editor.Edit11->textBytes(), " now.");
    EXPECT_EQ(editor.Edit13->textBytes(), marked);
    EXPECT_TRUE(editor.Edit13->isVisibleTo(&editor));
    EXPECT_EQ(editor.Edit3->textBytes(), english);

    editor.BitBtn5->click();
    const Lines stored = list();
    const Lines record(stored.begin() + 1, stored.begin() + 12);
    EXPECT_EQ(record, (Lines{sjis("彼女は今東京に住んで十年になる。"), english, "lived", "in", "ten", "years", "has",
                             "Tokyo", "for", " now.", "She"}));

    std::string answer = record[question::SentenceStart];
    for (const int choice : {4, 0, 1, 5, 6, 2, 3})
        answer = answer::joinPiece(answer, record[static_cast<size_t>(question::Choice1 + choice)]);
    EXPECT_EQ(answer::joinSentenceEnd(answer, record[question::SentenceEnd]), english);
}

TEST_F(EditorTest, SplittingTheInstructionTextBeforeAnyMarkUp)
{
    editor.Edit11->setTextBytes("old end");
    editor.Edit5->setTextBytes("old choice");
    editor.SpeedButton1->click();
    EXPECT_EQ(editor.Edit12->textBytes(), " ");
    EXPECT_EQ(editor.Edit11->textBytes(), sjis("を適当な位置に挿入して下さい。最後は "));
    EXPECT_EQ(choiceTexts(editor), std::vector<std::string>(7, ""));
    EXPECT_FALSE(editor.Edit13->isVisibleTo(&editor)) << "the split does not show the marking line";
}

TEST_F(EditorTest, SplittingAnEmptyMarkingLineKeepsTheSentenceEnd)
{
    editor.SpeedButton2->click();
    editor.BitBtn9->click();
    editor.Edit11->setTextBytes("kept");
    editor.Edit12->setTextBytes("start");
    editor.Edit4->setTextBytes("choice");

    editor.SpeedButton1->click();
    EXPECT_EQ(editor.Edit11->textBytes(), "kept");
    EXPECT_EQ(editor.Edit12->textBytes(), "");
    EXPECT_EQ(choiceTexts(editor), std::vector<std::string>(7, ""));
}

TEST_F(EditorTest, ShowingARecordHidesTheMarkingLineButKeepsItsText)
{
    open(questionFile(2));
    editor.SpeedButton2->click();
    editor.Edit13->setTextBytes("r1f1/ marked|");
    editor.BitBtn4->click();
    EXPECT_FALSE(editor.Edit13->isVisibleTo(&editor));
    EXPECT_EQ(editor.Edit13->textBytes(), "r1f1/ marked|");
}
