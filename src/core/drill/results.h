// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/line_list.h"
#include "data/nested_operations.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The results of the whole run of the program, one owner for each: the results
// log, the wrong-answer list with its file "dame.txt", and the last reading of
// the results window's clock, which stamps the log. The drill writes here, the
// results window shows it; both live as long as the application object.
class Results {
public:
    // The clock's reading until its first tick: what the clock labels of the
    // results window show when it is built, and so what stamps the log until then.
    static constexpr std::string_view DateBeforeFirstTick = "Label2";
    static constexpr std::string_view TimeBeforeFirstTick = "Label3";
    // The wrong-answer list's title line: from start-up, the first text of the
    // box that held the list; after every retry, the retry's own.
    static constexpr std::string_view FirstWrongAnswersTitle = "Memo2";
    static constexpr std::string_view RetriedWrongAnswersTitle = "Yarinaoshi";

    // "dame.txt" is written in the working folder; when that folder cannot be
    // written (installed samples, a shared read-only folder), in spareFolder
    // instead, a folder of the learner's own that is made when first needed.
    // Without a spare folder it is always the working folder.
    explicit Results(std::string spareFolder = {});

    // --- The clock reading.
    const std::string& date() const { return date_; }
    const std::string& time() const { return time_; }
    void setClock(const std::string& date, const std::string& time);

    // --- The log: the lines the results window shows, the learner's edits included.
    const LineList& logLines() const { return log_; }
    // Nothing in it, not even text that cannot be written.
    bool logEmpty() const { return log_.empty() && !unwritableEdit_; }
    void appendToLog(const std::vector<std::string>& lines);
    // Drops every line and starts again with "結果".
    void restartLog();
    // Throws the reason an edit of the learner's cannot be written, while it stands.
    void saveLog(const std::string& path) const;
    // The learner has edited the log in the box that shows it: these are its
    // lines now. Taken as each edit is made; the box already shows them.
    void takeLogEdit(LineList lines);
    // The learner's edit holds text that code page 932 cannot hold, for this
    // reason: the log keeps the lines it had, and saving it fails with the
    // reason until a later edit can be written or the log is restarted.
    void refuseLogEdit(std::string reason);
    // Raised whenever the log is replaced by the program rather than added to.
    int logRevision() const { return logRevision_; }

    // --- The wrong-answer list: a question file of the records answered wrongly.
    const LineList& wrongAnswers() const { return wrongAnswers_; }
    int wrongAnswersRevision() const { return wrongAnswersRevision_; }
    // A record answered wrongly, with the question file it comes from.
    void addWrongAnswer(const std::vector<std::string>& record, const std::string& sourceFile);
    bool holdsWrongAnswer() const;
    // Whether the results window offers the retry and the saving of the list;
    // set at the end of every drill.
    bool retryOffered() const { return retryOffered_; }
    // The end of a drill: offers the retry when a wrong answer is on record,
    // then writes the list to "dame.txt".
    void closeDrill();
    // The records last written to "dame.txt", read for the retry.
    LineList readWrongAnswerFile() const;
    // The retry has taken the records: the list starts again under its retry
    // title, and "dame.txt" holds only that title until the next drill ends.
    void startWrongAnswersAfresh();
    // Writes the list as a question file, the voices its records name copied
    // beside it (each from beside the file its record came from).
    void saveWrongAnswers(const std::string& path) const;

    // Runs after every change the program makes, for the window that shows
    // the results: once for all the changes of an operation of the drill.
    void setOnChange(std::function<void()> onChange);
    // The drill's operations, whose changes here are told of once.
    NestedOperations& changes() { return changes_; }

private:
    void changed();
    void tellChanged();
    void writeWrongAnswerFile();

    std::string date_{DateBeforeFirstTick};
    std::string time_{TimeBeforeFirstTick};
    LineList log_;
    int logRevision_ = 0;
    std::optional<std::string> unwritableEdit_;
    LineList wrongAnswers_;
    // The question file of each record of the list, in its order.
    std::vector<std::string> wrongAnswerSources_;
    int wrongAnswersRevision_ = 0;
    bool retryOffered_ = false;
    std::string spareFolder_;
    std::string wrongAnswerFile_;
    std::function<void()> onChange_;
    NestedOperations changes_{[this] { tellChanged(); }};
    bool changedUntold_ = false;
};
