// SPDX-License-Identifier: GPL-3.0-or-later
// Which voice a record names, the name it gets when it names none, and the
// name written into its Japanese line.
#include "editing.h"

#include "data/cp932.h"
#include "data/program_error.h"
#include "data/voice_names.h"

#include <filesystem>

namespace {

std::string recordName(int record)
{
    // Records count from 0 in the code but from 1 in messages, so record 0 reads as 1.
    return "問題 " + std::to_string(record + 1);
}

std::string japaneseLineOf(const LineList& lines, int record)
{
    return lines.get(question::lineOf(record, question::Japanese));
}

} // namespace

std::optional<Editing::NamedVoice> Editing::voiceNamedBy(const std::string& japaneseLine) const
{
    const question::JapaneseCut cut = question::cutJapanese(japaneseLine);
    if (!cut.hasVoice())
        return std::nullopt;
    // The lines hold CP932 bytes, while NamedVoice and the path lookup take UTF-8.
    const std::string name = cp932::toUtf8(cut.voiceFile);
    return NamedVoice{name, voice_names::voicePath(fileName_, name)};
}

std::string Editing::voiceNameFor(int record) const
{
    // Uses the number counted from 1, as the author sees it. The name depends on the record's
    // current place and on the file name, so it can differ after a move or a save under another
    // name.
    return voice_names::derivedName(fileName_, record + 1);
}

std::vector<int> Editing::recordsWithoutVoice(int firstRecord) const
{
    std::vector<int> records;
    // The bound is the count of complete records, so lineOf stays inside the list for every field
    // read below.
    const int complete = question::quizRecordCount(lines_.count());
    for (int record = firstRecord; record < complete; ++record) {
        const bool hasVoice = question::cutJapanese(japaneseLineOf(lines_, record)).hasVoice();
        if (!hasVoice && !lines_.view(question::lineOf(record, question::English)).empty())
            records.push_back(record);
    }
    return records;
}

std::vector<int> Editing::recordsWithoutVoiceFile(int firstRecord) const
{
    std::vector<int> records;
    const int complete = question::quizRecordCount(lines_.count());
    for (int record = firstRecord; record < complete; ++record) {
        if (lines_.view(question::lineOf(record, question::English)).empty())
            continue;
        const std::optional<NamedVoice> named = voiceNamedBy(japaneseLineOf(lines_, record));
        std::error_code ignored;
        // The error_code overload reports a failed lookup as false instead of throwing, so a path
        // that cannot be examined puts its record in the list as well.
        if (!named || !std::filesystem::exists(named->path, ignored))
            records.push_back(record);
    }
    return records;
}

void Editing::requireSavedFile() const
{
    if (fileName_.empty())
        throw ToolkitError("音声は問題ファイルと同じフォルダーに作成します。先に問題ファイルを保存してください。");
}

// Only reads: the plan carries everything nameVoice needs, and the lines change when that is
// called. Both refusals come before a plan is returned, so a caller never gets a half-filled one.
Editing::VoicePlan Editing::planVoice(int record) const
{
    VoicePlan plan;
    plan.record = record;
    plan.englishUtf8 = cp932::toUtf8(lines_.get(question::lineOf(record, question::English)));
    const std::string japanese = japaneseLineOf(lines_, record);
    if (plan.englishUtf8.empty())
        throw ToolkitError(recordName(record) + " には英文がないため、音声を作成できません");

    const question::JapaneseCut cut = question::cutJapanese(japanese);
    std::string name = cut.voiceFile;
    // A voice already named is kept, and newJapaneseLine stays empty, which tells nameVoice there
    // is nothing to write. Otherwise the derived name serves both the new line and the path.
    if (!cut.hasVoice()) {
        name = voiceNameFor(record);
        const std::optional<std::string> line = voice_names::withVoiceName(japanese, name);
        if (!line)
            throw ToolkitError(recordName(record) + " の和文は「/」を含むため、音声ファイル名を書き加えられません");
        plan.newJapaneseLine = *line;
    }
    plan.path = voice_names::voicePath(fileName_, cp932::toUtf8(name));
    return plan;
}

void Editing::nameVoice(const VoicePlan& plan, const std::optional<std::string>& japaneseBox)
{
    // Returns before an Operation opens, so the change handler does not run and the file is not
    // marked as changed.
    if (plan.newJapaneseLine.empty())
        return;
    const Operation operation(operations_);
    const int line = question::lineOf(plan.record, question::Japanese);
    // Copied before the line is overwritten, because the comparison below needs the text the box
    // was filled from.
    const std::string stored = lines_.get(line);
    lines_.set(line, plan.newJapaneseLine);
    changedSinceSave_ = true;
    // An empty optional never equals a string, so a box without a storable text is left alone. So
    // is a box the author has typed in: the name then reaches the line only, and the typing
    // survives.
    if (plan.record != recordOnScreen() || japaneseBox != stored)
        return;
    write(screen_.fields[question::Japanese], plan.newJapaneseLine);
    if (boxesShowRecord_)
        boxesAsShown_[question::Japanese] = plan.newJapaneseLine; // stored: nothing typed
}
