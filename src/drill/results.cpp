// SPDX-License-Identifier: GPL-3.0-or-later
#include "results.h"

#include "data/cp932.h"
#include "data/folders.h"

namespace {

// The wrong-answer list as last written at the end of a drill, in the current
// directory, read back by the retry.
const std::string kWrongAnswerFile = "dame.txt";

} // namespace

// Keeps the log and the wrong-answer list in memory and tells one callback when they change.
// Records are added as wrong answers come in, closeDrill() writes the list to disk, and
// readWrongAnswerFile() gives it back for a retry. That read has to come before
// startWrongAnswersAfresh(), which overwrites the same file with a bare title.
Results::Results(std::string spareFolder)
    : wrongAnswers_({"Memo2"}), spareFolder_(std::move(spareFolder)), wrongAnswerFile_(kWrongAnswerFile)
{
}

void Results::setClock(const std::string& date, const std::string& time)
{
    date_ = date;
    time_ = time;
    changed();
}

void Results::appendToLog(const std::vector<std::string>& lines)
{
    // Taking the edits replaces the whole log, so done after the loop it could drop the lines just
    // appended.
    takeLearnerEdits();
    for (const std::string& line : lines)
        log_.append(line);
    changed();
}

void Results::restartLog()
{
    static const std::string restart = cp932::fromUtf8("結果");
    log_ = LineList({restart});
    ++logRevision_;
    changed();
}

void Results::saveLog(const std::string& path)
{
    takeLearnerEdits();
    log_.saveToFile(path);
}

void Results::setLearnerEdits(std::function<std::optional<LineList>()> edits)
{
    learnerEdits_ = std::move(edits);
}

void Results::takeLearnerEdits()
{
    if (!learnerEdits_)
        return;
    if (std::optional<LineList> edited = learnerEdits_())
        log_ = std::move(*edited);
}

void Results::addWrongAnswer(const std::vector<std::string>& record)
{
    for (const std::string& line : record)
        wrongAnswers_.append(line);
    changed();
}

bool Results::holdsWrongAnswer() const
{
    // A title and at least one line of a record.
    return wrongAnswers_.count() > 2;
}

void Results::closeDrill()
{
    // The offer is set and announced before the write, so it stands even when the save throws.
    retryOffered_ = holdsWrongAnswer();
    changed();
    writeWrongAnswerFile();
}

void Results::writeWrongAnswerFile()
{
    // Chosen again at each write, because the working folder can change or be read-only between
    // drills.
    wrongAnswerFile_ = kWrongAnswerFile;
    if (!spareFolder_.empty() && !folders::isWritable(".")) {
        // Made here when missing; when it cannot be, the save names it.
        folders::makePrivate(spareFolder_);
        wrongAnswerFile_ = spareFolder_ + "/" + kWrongAnswerFile;
    }
    wrongAnswers_.saveToFile(wrongAnswerFile_);
}

LineList Results::readWrongAnswerFile() const
{
    LineList records;
    // A bare file name is looked up in the working folder at the time of reading.
    records.loadFromFile(wrongAnswerFile_);
    return records;
}

void Results::startWrongAnswersAfresh()
{
    wrongAnswers_ = LineList({"Yarinaoshi"});
    ++wrongAnswersRevision_;
    changed();
    writeWrongAnswerFile();
}

void Results::saveWrongAnswers(const std::string& path) const
{
    wrongAnswers_.saveToFile(path);
}

void Results::setOnChange(std::function<void()> onChange)
{
    onChange_ = std::move(onChange);
}

void Results::changed()
{
    if (onChange_)
        onChange_();
}
