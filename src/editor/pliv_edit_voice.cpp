// SPDX-License-Identifier: GPL-3.0-or-later
// 音声作成 and 全問の音声作成: voices spoken from the records' English lines,
// saved beside the question file and named after the records' Japanese text.
#include "pliv_edit.h"

#include "data/cp932.h"
#include "data/program_error.h"
#include "data/voice_names.h"
#include "toolkit/display_text.h"
#include "toolkit/t_edit.h"
#include "toolkit/work_off_gui_thread.h"

#include <QLabel>
#include <filesystem>

namespace {

std::string recordName(int record)
{
    return "問題 " + std::to_string(record + 1);
}

} // namespace

// 音声作成: the record on screen, then the new voice played once.
void TPlivEdit::MakeVoiceClick()
{
    requireSavedFile();
    const std::optional<VoicePlan> plan = planVoice(recordOnScreen());
    if (!plan)
        return;
    // One voice takes a fraction of a second: waited for, so nothing can
    // change the record meanwhile.
    platform().speech.saveVoice(plan->englishUtf8, speechStyle_, plan->path);
    nameVoice(*plan);
    showVoiceVerdict();
    platform().sound.openVoice(plan->path);
    platform().sound.playVoice();
}

// 全問の音声作成: every record that names no voice yet, one after another off
// the GUI thread. A cancel stops before the next record, so every record is
// either done completely or untouched.
void TPlivEdit::MakeAllVoicesClick()
{
    requireSavedFile();
    const std::vector<int> records = recordsWithoutVoice();
    if (records.empty()) {
        VoiceVerdictLabel->setText(QStringLiteral("音声のない問題はありません"));
        return;
    }
    const auto progress = platform().dialogs.showProgress(
        this, QStringLiteral("音声を作成しています… (%1 問)").arg(records.size()), static_cast<int>(records.size()));
    int done = 0;
    int made = 0;
    for (const int record : records) {
        if (progress->cancelled())
            break;
        if (const std::optional<VoicePlan> plan = planVoice(record)) {
            workOffGuiThread([&] { platform().speech.saveVoice(plan->englishUtf8, speechStyle_, plan->path); });
            nameVoice(*plan);
            ++made;
        }
        progress->setDone(++done);
    }
    VoiceVerdictLabel->setText(QStringLiteral("%1 問の音声を作成しました").arg(made));
}

void TPlivEdit::requireSavedFile() const
{
    if (EditFileName.empty())
        throw ToolkitError("音声は問題ファイルと同じフォルダーに作成します。先に問題ファイルを保存してください。");
}

// Complete records with an English line and no voice name.
std::vector<int> TPlivEdit::recordsWithoutVoice() const
{
    std::vector<int> records;
    const int complete = question::quizRecordCount(EditList.count());
    for (int record = 0; record < complete; ++record) {
        const bool hasVoice =
            question::cutJapanese(EditList.get(question::lineOf(record, question::Japanese))).hasVoice();
        if (!hasVoice && !EditList.view(question::lineOf(record, question::English)).empty())
            records.push_back(record);
    }
    return records;
}

std::optional<TPlivEdit::VoicePlan> TPlivEdit::planVoice(int record)
{
    VoicePlan plan;
    plan.record = record;
    plan.englishUtf8 = cp932::toUtf8(EditList.get(question::lineOf(record, question::English)));
    const std::string japanese = EditList.get(question::lineOf(record, question::Japanese));
    if (plan.englishUtf8.empty())
        throw ToolkitError(recordName(record) + " には英文がないため、音声を作成できません");

    const question::JapaneseCut cut = question::cutJapanese(japanese);
    std::string name = cut.voiceFile;
    if (!cut.hasVoice()) {
        name = voice_names::derivedName(EditFileName, record + 1);
        const std::optional<std::string> line = voice_names::withVoiceName(japanese, name);
        if (!line)
            throw ToolkitError(recordName(record) + " の和文は「/」を含むため、音声ファイル名を書き加えられません");
        plan.newJapaneseLine = *line;
    }
    plan.path = voice_names::voicePath(EditFileName, cp932::toUtf8(name));

    std::error_code ignored;
    if (std::filesystem::exists(plan.path, ignored)) {
        const QString question =
            QStringLiteral("音声ファイル %1 は既にあります。置き換えますか？").arg(displayPath(plan.path));
        if (!platform().dialogs.askToReplaceFile(this, question))
            return std::nullopt;
    }
    return plan;
}

// Writes "/name" after the record's Japanese text, in the list and, while it
// still shows the stored line, in the box.
void TPlivEdit::nameVoice(const VoicePlan& plan)
{
    if (plan.newJapaneseLine.empty())
        return;
    const int line = question::lineOf(plan.record, question::Japanese);
    const std::string stored = EditList.get(line);
    EditList.set(line, plan.newJapaneseLine);
    unsavedChanges_ = true;
    if (plan.record != recordOnScreen())
        return;
    try {
        if (Edit2->textBytes() != stored)
            return;
    } catch (const ToolkitError&) {
        return; // typed text the code page cannot hold is not the stored line
    }
    Edit2->setTextBytes(plan.newJapaneseLine);
}
