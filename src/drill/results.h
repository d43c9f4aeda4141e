// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The results of the whole run of the program, one owner for each: the results
// log, the wrong-answer list with its file "dame.txt", and the last reading of
// the results window's clock, which stamps the log. The drill writes here, the
// results window shows it; both live as long as the application object.
class Results {
public:
    // "dame.txt" is written in the working folder; when that folder cannot be
    // written (installed samples, a shared read-only folder), in spareFolder
    // instead, a folder of the learner's own that is made when first needed.
    // Without a spare folder it is always the working folder.
    explicit Results(std::string spareFolder = {});

    // --- The clock reading: "Label2" and "Label3" until the first tick.
    const std::string& date() const { return date_; }
    const std::string& time() const { return time_; }
    void setClock(const std::string& date, const std::string& time);

    // --- The log.
    // The lines as written, without edits the learner has made on screen since.
    const LineList& logLines() const { return log_; }
    void appendToLog(const std::vector<std::string>& lines);
    // Drops every line and starts again with "結果".
    void restartLog();
    void saveLog(const std::string& path);
    // Where the learner may edit the log on screen: asked, before the log is
    // written to or saved, for the lines as he left them (nothing when he has
    // not touched them since). May throw for a character code page 932 cannot hold.
    void setLearnerEdits(std::function<std::optional<LineList>()> edits);
    // Takes the learner's edits into the log.
    void takeLearnerEdits();
    // Raised whenever the log is replaced rather than added to.
    int logRevision() const { return logRevision_; }

    // --- The wrong-answer list: a question file of the records answered wrongly.
    const LineList& wrongAnswers() const { return wrongAnswers_; }
    int wrongAnswersRevision() const { return wrongAnswersRevision_; }
    void addWrongAnswer(const std::vector<std::string>& record);
    bool holdsWrongAnswer() const;
    // Whether the results window offers the retry and the saving of the list;
    // set at the end of every drill.
    bool retryOffered() const { return retryOffered_; }
    // The end of a drill: offers the retry when a wrong answer is on record,
    // then writes the list to "dame.txt".
    void closeDrill();
    // The records last written to "dame.txt", read for the retry.
    LineList readWrongAnswerFile() const;
    // Where "dame.txt" was last written: "dame.txt" in the working folder of
    // the moment, or its path in the spare folder.
    const std::string& wrongAnswerFile() const { return wrongAnswerFile_; }
    // The retry has taken the records: the list starts again under the title
    // "Yarinaoshi", and "dame.txt" holds only that title until the next drill ends.
    void startWrongAnswersAfresh();
    void saveWrongAnswers(const std::string& path) const;

    // Runs after every change, for the window that shows the results.
    void setOnChange(std::function<void()> onChange);

private:
    void changed();
    void writeWrongAnswerFile();

    std::string date_ = "Label2";
    std::string time_ = "Label3";
    LineList log_;
    int logRevision_ = 0;
    std::function<std::optional<LineList>()> learnerEdits_;
    LineList wrongAnswers_;
    int wrongAnswersRevision_ = 0;
    bool retryOffered_ = false;
    std::string spareFolder_;
    std::string wrongAnswerFile_;
    std::function<void()> onChange_;
};
