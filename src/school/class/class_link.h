// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/class_publishing.h"
#include "class/class_report.h"
#include "history/sending_state.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The sending of the outbox, while it runs.
class ClassSending {
public:
    virtual ~ClassSending() = default;
    // Entries were queued.
    virtual void wake() = 0;
    virtual SendingState state() const = 0;
};

// What a try to join a class found.
struct JoinOutcome {
    // Logged in, as a learner or the teacher of the class at this program's version.
    bool joined = false;
    // The teacher's login: nothing is sent, the class's record is read.
    bool teacher = false;
    // Why not, in Japanese words for the learner.
    std::string words;
};

// What the class's server answered, or why it did not, in Japanese words.
template <typename T>
struct ClassAnswer {
    std::optional<T> value;
    std::string words;
};

// The teacher's view of the class, read in one go.
struct ClassRecord {
    std::vector<LearnerProgress> learners;
    // The files answered, the one answered last first: those handed out, and
    // the others; and the records missed most of the first handed out.
    std::vector<std::string> files;
    std::vector<std::string> otherFiles;
    std::vector<ClassMissedRecord> missed;
    std::vector<WeekResult> weeks;
};

// The class as the program uses it. It lives in a module of its own
// (libpq brings the TLS, Kerberos and LDAP libraries, which the drill never
// needs), loaded the first time the class is used; the interface holds
// nothing of libpq.
class ClassLink {
public:
    static constexpr const char* EntryPoint = "plivorCreateClassLink";

    virtual ~ClassLink() = default;
    // Logs in with the password (waiting ten seconds at most) and asks the
    // server whether the name is a learner of the class; only then is the
    // password put in the user's password file (~/.pgpass). Blocks: run it
    // off the GUI thread.
    virtual JoinOutcome join(const ClassConnection& connection, const std::string& password) = 0;
    // Stops a join under way at once, from any thread; it then says so.
    virtual void stopJoining() = 0;
    // Takes the connection's password out of the user's password file; the
    // reason in words when it cannot be written, else empty.
    virtual std::string forgetPassword(const ClassConnection& connection) = 0;
    // Starts sending the history's outbox to the class, on a thread of its
    // own; changed is called on that thread.
    virtual std::unique_ptr<ClassSending> startSending(const ClassConnection& connection,
                                                       const std::string& historyPath,
                                                       std::function<void(const SendingState&)> changed) = 0;

    // The rest block until the server has answered: run them off the GUI thread.

    // The question files the teacher handed out, the newest first.
    virtual ClassAnswer<std::vector<PublishedFile>> publishedFiles(const ClassConnection& connection) = 0;
    // Copies a handed-out file with its voices into the folder; its path.
    virtual ClassAnswer<std::string> fetchPublished(const ClassConnection& connection, const std::string& name,
                                                    const std::string& folder) = 0;
    // The teacher's view, its times in the time zone (an IANA name), the
    // records due for review counted on the review day today.
    virtual ClassAnswer<ClassRecord> classRecord(const ClassConnection& connection, const std::string& timeZone,
                                                 int64_t today) = 0;
    // The records of one file the class missed most.
    virtual ClassAnswer<std::vector<ClassMissedRecord>> mostMissed(const ClassConnection& connection,
                                                                   const std::string& file) = 0;
};

// The most records the teacher's table of a file lists.
constexpr int ClassMissedRows = 100;
// The most files not handed out that the teacher's window offers.
constexpr int ClassOtherFiles = 500;
