// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor_fixture.h"

#include "toolkit/display_text.h"

namespace {

// Returns the seven boxes Edit4 to Edit10 in order; the size matters to callers that compare
// against a vector of seven.
std::vector<std::string> choiceTexts(const TPlivEdit& editor)
{
    return {editor.Edit4->textBytes(), editor.Edit5->textBytes(), editor.Edit6->textBytes(), editor.Edit7->textBytes(),
            editor.Edit8->textBytes(), editor.Edit9->textBytes(), editor.Edit10->textBytes()};
}

} // namespace

TEST_F(EditorTest, MarkingUpPutsTheEnglishIntoTheMarkingLineForTheMarks)
{
    const std::string english = "She has lived in Tokyo for ten years now.";
    editor.Edit3->setTextBytes(english);
    editor.SpeedButton2->click();
    EXPECT_TRUE(editor.Edit13->isVisibleTo(&editor));
    EXPECT_EQ(editor.Edit13->textBytes(), english);
    EXPECT_EQ(editor.focusWidget(), editor.Edit13) << "where the marks are typed";
}

// SpeedButton2 is not pressed first, so the split works on the text the marking line holds from
// the start. The old texts are planted to show that the split overwrites the end box and empties
// the choices.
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
