// SPDX-License-Identifier: GPL-3.0-or-later
#include "drill_fixture.h"

#include "support/scripted_draw.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

int32_t ScriptedDevices::draw()
{
    return takeScriptedDraw(draws);
}

void ScriptedDevices::playVoice(const std::string& path)
{
    if (!voiceError.empty())
        throw ToolkitError(voiceError);
    voices.push_back(path);
}

void HeardEvents::answerJudged(const JudgedAnswer& answer)
{
    judged.push_back({answer.file, answer.recordNumber, answer.english, answer.answer, answer.right});
}

void DrillRules::open(const std::vector<Record>& records, const std::string& name)
{
    LineList file;
    file.assignText(questionFile("Numbers", records));
    file.saveToFile(name);
    drill.open(name);
}

void DrillRules::openNumbered(int count)
{
    std::vector<Record> records;
    for (int n = 1; n <= count; ++n)
        records.push_back(numberedRecord(n));
    open(records);
}

void DrillRules::answer(const Lines& pieces)
{
    for (const std::string& piece : pieces) {
        const auto& buttons = screen().pieces;
        const auto found = std::find_if(buttons.begin(), buttons.end(), [&](const DrillScreen::Button& button) {
            return button.enabled && button.text == piece;
        });
        // A fatal assertion leaves only this function: the sentence end is not pressed, but the
        // calling test runs on.
        ASSERT_NE(found, buttons.end()) << "no enabled piece \"" << piece << "\"";
        drill.pressPiece(static_cast<int>(found - buttons.begin()));
    }
    drill.completeAnswer();
}

std::string DrillRules::numberOnScreen() const
{
    // The prefix is measured in code page 932 bytes, 4 for its two characters, so "問題12" gives
    // "12".
    return screen().banner.value_or("").substr(cp932::fromUtf8("問題").size());
}

void DrillRules::answerRight()
{
    answer({numberOnScreen(), "is", "right"});
}

void DrillRules::answerWrong()
{
    answer({"is"});
}

Lines DrillRules::dealt() const
{
    Lines texts;
    for (const DrillScreen::Button& piece : screen().pieces)
        texts.push_back(piece.text);
    texts.push_back(screen().sentenceEndText.value_or(""));
    return texts;
}
