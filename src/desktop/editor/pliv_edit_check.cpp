// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts that follow the boxes as the author types: whether the record
// in the boxes can be answered, and whether the voice it names can be played.
#include "pliv_edit.h"

#include "data/program_error.h"
#include "toolkit/t_edit.h"
#include "verdict_label.h"

#include <filesystem>

// Runs on every change of a box the quiz joins, so it checks that one record
// only, and it never throws: text the code page cannot hold is reported instead.
void TPlivEdit::showRecordVerdict()
{
    RecordVerdict verdict;
    try {
        RecordTexts joined; // the Japanese line takes no part in the answer
        const auto boxes = recordBoxes();
        for (size_t field = question::English; field < boxes.size(); ++field)
            joined[field] = boxes[field]->textBytes();
        verdict = recordVerdict(joined);
    } catch (const ToolkitError& error) {
        verdict = {std::string("✗ ") + error.what(), VerdictTone::Warning};
    }
    showVerdict(RecordVerdictLabel, verdict.text, verdict.tone);
}

// A missing file is seen at once; one that exists is decoded to its end.
void TPlivEdit::showVoiceVerdict()
{
    std::optional<Editing::NamedVoice> voice;
    try {
        voice = editing_.voiceNamedBy(Edit2->textBytes());
    } catch (const ToolkitError&) {
        showVerdict(VoiceVerdictLabel, {}, VerdictTone::Plain); // the record verdict names the character
        return;
    }
    if (!voice) {
        showVerdict(VoiceVerdictLabel, "音声なし", VerdictTone::Plain);
        return;
    }
    std::error_code ignored;
    if (!std::filesystem::exists(voice->path, ignored)) {
        showVerdict(VoiceVerdictLabel, "✗ 音声ファイル " + voice->nameUtf8 + " が見つかりません", VerdictTone::Warning);
        return;
    }
    std::optional<std::string> fault;
    try {
        fault = platform().speech.voiceFault(voice->path);
    } catch (const ToolkitError& error) {
        fault = error.what(); // the speech module itself could not be loaded
    }
    if (fault)
        showVerdict(VoiceVerdictLabel, "✗ 音声ファイル " + voice->nameUtf8 + " を再生できません: " + *fault,
                    VerdictTone::Warning);
    else
        showVerdict(VoiceVerdictLabel, "✓ 音声 " + voice->nameUtf8, VerdictTone::Good);
}
