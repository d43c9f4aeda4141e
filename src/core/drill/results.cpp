// SPDX-License-Identifier: GPL-3.0-or-later
#include "results.h"

#include "data/cp932.h"
#include "data/folders.h"
#include "data/program_error.h"
#include "data/voice_copies.h"

namespace {

// The wrong-answer list as last written at the end of a drill, in the current
// directory, read back by the retry.
const std::string kWrongAnswerFile = "dame.txt";

} // namespace

// The list starts with its title alone, so holdsWrongAnswer is false. Until the first write,
// readWrongAnswerFile looks in the working folder.
Results::Results(std::string spareFolder)
    : wrongAnswers_({std::string(FirstWrongAnswersTitle)}), spareFolder_(std::move(spareFolder)),
      wrongAnswerFile_(kWrongAnswerFile)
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
    for (const std::string& line : lines)
        log_.append(line);
    changed();
}

void Results::restartLog()
{
    static const std::string restart = cp932::fromUtf8("結果");
    log_ = LineList({restart});
    // The refused edit went with the old lines, so it must no longer block saveLog.
    unwritableEdit_.reset();
    ++logRevision_;
    changed();
}

void Results::saveLog(const std::string& path) const
{
    // Checked before the save, so a refused edit leaves whatever is at the path untouched.
    if (unwritableEdit_)
        throw ToolkitError(*unwritableEdit_);
    log_.saveToFile(path);
}

void Results::takeLogEdit(LineList lines)
{
    // Neither raises logRevision_ nor calls changed(), unlike the changes the program makes
    // itself.
    log_ = std::move(lines);
    unwritableEdit_.reset();
}

void Results::refuseLogEdit(std::string reason)
{
    unwritableEdit_ = std::move(reason);
}

void Results::addWrongAnswer(const std::vector<std::string>& record, const std::string& sourceFile)
{
    for (const std::string& line : record)
        wrongAnswers_.append(line);
    // One source for each record, in list order: saveWrongAnswers finds the source by the record's
    // index.
    wrongAnswerSources_.push_back(sourceFile);
    changed();
}

bool Results::holdsWrongAnswer() const
{
    // A title and at least one line of a record.
    return wrongAnswers_.count() > 2;
}

void Results::closeDrill()
{
    // Set and announced before the write, so the offer stands even if writing throws.
    retryOffered_ = holdsWrongAnswer();
    changed();
    writeWrongAnswerFile();
}

void Results::writeWrongAnswerFile()
{
    // Chosen anew at each write and remembered, so that readWrongAnswerFile opens the file last
    // written, in whichever folder it went.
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
    records.loadFromFile(wrongAnswerFile_);
    return records;
}

void Results::startWrongAnswersAfresh()
{
    // The retry's records must have been read before this call, as the write at the end replaces
    // them in the file. The sources are emptied with the list to keep their indexes in step.
    wrongAnswers_ = LineList({std::string(RetriedWrongAnswersTitle)});
    wrongAnswerSources_.clear();
    ++wrongAnswersRevision_;
    changed();
    writeWrongAnswerFile();
}

void Results::saveWrongAnswers(const std::string& path) const
{
    // The voices come along, each from beside the file its record came from.
    LineList saved = wrongAnswers_;
    voice_copies::bringAlong(
        saved,
        [this](int record) {
            return static_cast<size_t>(record) < wrongAnswerSources_.size()
                       ? wrongAnswerSources_[static_cast<size_t>(record)]
                       : std::string();
        },
        path);
    saved.saveToFile(path);
}

void Results::setOnChange(std::function<void()> onChange)
{
    onChange_ = std::move(onChange);
}

void Results::changed()
{
    // Within an operation this only leaves a mark; tellChanged, handed to changes_, then reports
    // all of its changes at once.
    changedUntold_ = true;
    if (!changes_.running())
        tellChanged();
}

void Results::tellChanged()
{
    if (changedUntold_ && onChange_) {
        // Lowered before the call, so a change made by the callback itself raises it again and is
        // not lost. With no callback set it stays raised, and a later telling still reports it.
        changedUntold_ = false;
        onChange_();
    }
}
