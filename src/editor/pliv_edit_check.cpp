// SPDX-License-Identifier: GPL-3.0-or-later
// The check strip: whether the record in the boxes can be answered, how many
// records of the list cannot, and the jump to the next of those.
#include "pliv_edit.h"

#include "data/answerability.h"
#include "data/cp932.h"
#include "data/program_error.h"
#include "data/voice_names.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"

#include <QLabel>
#include <algorithm>
#include <filesystem>

namespace {

enum class Tone { Plain, Good, Warning };

// Plain text: a reason quotes the record's own text, which may hold "<".
void showText(QLabel* label, const std::string& utf8Text, Tone tone)
{
    const QString text = QString::fromStdString(utf8Text);
    label->setText(text);
    label->setToolTip(text);
    const QColor colour = tone == Tone::Good      ? look::green()
                          : tone == Tone::Warning ? look::maroon()
                                                  : look::windowText();
    look::setTextColour(label, colour);
}

// A fresh record: nothing typed yet that the quiz would join.
bool hasNothingToCheck(const answerability::RecordText& parts)
{
    return parts.english.empty() && parts.sentenceStart.empty() && parts.sentenceEnd.empty()
           && std::all_of(parts.pieces.begin(), parts.pieces.end(),
                          [](const std::string& piece) { return piece.empty(); });
}

} // namespace

// Runs on every change of a box the quiz joins, so it checks that one record
// only, and it never throws: text the code page cannot hold is reported instead.
void TPlivEdit::showRecordVerdict()
{
    answerability::RecordText parts;
    try {
        const auto boxes = recordBoxes();
        parts = answerability::quizParts([&](int field) { return boxes[static_cast<size_t>(field)]->textBytes(); });
    } catch (const ToolkitError& error) {
        showText(RecordVerdictLabel, std::string("✗ ") + error.what(), Tone::Warning);
        return;
    }
    if (hasNothingToCheck(parts)) {
        showText(RecordVerdictLabel, {}, Tone::Plain);
        return;
    }
    const answerability::Verdict verdict = answerability::check(parts);
    if (verdict.answerable)
        showText(RecordVerdictLabel, "✓ この問題は正しく解答できます", Tone::Good);
    else
        showText(RecordVerdictLabel, "✗ " + verdict.reason, Tone::Warning);
}

void TPlivEdit::showFileVerdict()
{
    const int count = unanswerable_.count();
    if (count == 0)
        showText(FileVerdictLabel, "解答できない問題はありません", Tone::Plain);
    else
        showText(FileVerdictLabel, "この問題ファイルには解答できない問題が " + std::to_string(count) + " 問あります",
                 Tone::Warning);
    NextUnanswerableButton->setEnabled(count > 0);
}

// 次の要確認問題へ: the next record the quiz cannot accept, after the last one
// round to the first.
void TPlivEdit::NextUnanswerableClick()
{
    const std::optional<int> next = unanswerable_.nextAfter(recordOnScreen());
    if (!next)
        return;
    EditPos = question::lineOf(*next, question::Japanese);
    ShowRecord();
}

int TPlivEdit::recordOnScreen() const
{
    return (EditPos - 1) / question::RecordLines;
}

// Whether the voice the Japanese box names can be played: a missing file is
// seen at once; one that exists is decoded to its end.
void TPlivEdit::showVoiceVerdict()
{
    question::JapaneseCut cut;
    try {
        cut = question::cutJapanese(Edit2->textBytes());
    } catch (const ToolkitError&) {
        showText(VoiceVerdictLabel, {}, Tone::Plain); // the record verdict names the character
        return;
    }
    if (!cut.hasVoice()) {
        showText(VoiceVerdictLabel, "音声なし", Tone::Plain);
        return;
    }
    const std::string name = cp932::toUtf8(cut.voiceFile);
    const std::string path = voice_names::voicePath(EditFileName, name);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        showText(VoiceVerdictLabel, "✗ 音声ファイル " + name + " が見つかりません", Tone::Warning);
        return;
    }
    std::optional<std::string> fault;
    try {
        fault = platform().speech.voiceFault(path);
    } catch (const ToolkitError& error) {
        fault = error.what(); // the speech module itself could not be loaded
    }
    if (fault)
        showText(VoiceVerdictLabel, "✗ 音声ファイル " + name + " を再生できません: " + *fault, Tone::Warning);
    else
        showText(VoiceVerdictLabel, "✓ 音声 " + name, Tone::Good);
}
