// SPDX-License-Identifier: GPL-3.0-or-later
// 音声作成 and 全問の音声作成: voices spoken from the records' English lines,
// saved beside the question file and named after the records' Japanese text.
#include "pliv_edit.h"

#include "data/program_error.h"
#include "toolkit/display_text.h"
#include "toolkit/t_edit.h"
#include "toolkit/work_off_gui_thread.h"
#include "verdict_label.h"

#include <filesystem>

// 音声作成: the record on screen, then the new voice played once.
void TPlivEdit::MakeVoiceClick()
{
    editing_.requireSavedFile();
    const Editing::VoicePlan plan = editing_.planVoice(editing_.recordOnScreen());
    if (!mayWriteVoice(plan.path))
        return;
    // One voice takes a fraction of a second: waited for, so nothing can
    // change the record meanwhile.
    platform().speech.saveVoice(plan.englishUtf8, speechStyle_, plan.path);
    nameVoice(plan);
    showVoiceVerdict();
    platform().sound.openVoice(plan.path);
    platform().sound.playVoice();
}

// 全問の音声作成: every record that names no voice yet.
void TPlivEdit::MakeAllVoicesClick()
{
    editing_.requireSavedFile();
    makeVoices(editing_.recordsWithoutVoice());
}

// A cancel stops before the next record, so every record is either done
// completely or untouched.
void TPlivEdit::makeVoices(const std::vector<int>& records)
{
    if (records.empty()) {
        showVerdict(VoiceVerdictLabel, "音声のない問題はありません", VerdictTone::Plain);
        return;
    }
    const auto progress = platform().dialogs.showProgress(
        this, QStringLiteral("音声を作成しています… (%1 問)").arg(records.size()), static_cast<int>(records.size()));
    size_t done = 0;
    int made = 0;
    std::string notReplaced; // records whose voice file is there already and was kept
    for (const int record : records) {
        if (progress->cancelled())
            break;
        const Editing::VoicePlan plan = editing_.planVoice(record);
        if (mayWriteVoice(plan.path)) {
            workOffGuiThread([&] { platform().speech.saveVoice(plan.englishUtf8, speechStyle_, plan.path); });
            nameVoice(plan);
            ++made;
        } else {
            notReplaced += (notReplaced.empty() ? "" : ", ") + std::to_string(record + 1);
        }
        progress->setDone(static_cast<int>(++done));
    }
    std::string verdict = std::to_string(made) + " 問の音声を作成しました";
    if (!notReplaced.empty())
        verdict += "。問題 " + notReplaced + " は既にある音声ファイルを置き換えていません";
    if (done < records.size())
        verdict += "。残りの " + std::to_string(records.size() - done) + " 問は取り消しました";
    showVerdict(VoiceVerdictLabel, verdict, VerdictTone::Plain);
}

bool TPlivEdit::mayWriteVoice(const std::string& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return true;
    const QString question = QStringLiteral("音声ファイル %1 は既にあります。置き換えますか？").arg(displayPath(path));
    return platform().dialogs.askToReplaceFile(this, question);
}

// The name goes into the Japanese box too while the box still shows the
// stored line; typed text the code page cannot hold is not the stored line.
void TPlivEdit::nameVoice(const Editing::VoicePlan& plan)
{
    std::optional<std::string> japaneseBox;
    try {
        japaneseBox = Edit2->textBytes();
    } catch (const ToolkitError&) {
    }
    editing_.nameVoice(plan, japaneseBox);
}
