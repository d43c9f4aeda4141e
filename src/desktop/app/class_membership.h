// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/class_link.h"
#include "history/sending_state.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class HistoryRecorder;

// Where the class's parts lie: the settings file that remembers the class,
// the history whose outbox is sent, the module that talks to the server, and
// the folder that keeps the files the teacher handed out.
struct ClassPlaces {
    std::string settings;
    std::string history;
    std::string module;
    std::string handedOut;
};

// The learner's class: the connection, remembered in the settings file
// without the password (that lives in the user's ~/.pgpass only), the module
// that talks to the server, loaded the first time the class is used, and the
// sending of the outbox while joined as a learner. While a learner is joined
// the recorder queues every answer and drill end for the class; the
// teacher's login sends nothing and reads the class's record instead.
class ClassMembership {
public:
    // stateChanged runs on the GUI thread whenever state() changes.
    ClassMembership(HistoryRecorder& recorder, ClassPlaces places, std::function<void()> stateChanged);
    ~ClassMembership();
    ClassMembership(const ClassMembership&) = delete;
    ClassMembership& operator=(const ClassMembership&) = delete;

    // The class joined, in this run or an earlier one.
    std::optional<ClassConnection> connection() const;
    // Joined with the teacher's login.
    bool teacher() const;
    // Starts sending to a class joined in an earlier run; the program calls
    // it once its main window has been drawn.
    void resume();
    // Tries the class with the password, off the GUI thread; only when the
    // server lets the learner in are the connection and the password kept and
    // the sending started. The reason in words (UTF-8) when not, else empty.
    std::string join(const ClassConnection& connection, const std::string& password);
    // Stops a join under way (called while join waits, the events flowing).
    void stopJoining();
    // Stops sending and forgets the connection, its password and what waited
    // in the outbox. Throws a ToolkitError when the password file or the
    // outbox could not be changed, after doing what it could.
    void leave();
    // The sending's state; none while not joined as a learner.
    std::optional<SendingState> state() const { return state_; }

    // The server's answers, read off the GUI thread (the events flow while
    // they wait); words instead when not joined or the server did not answer.
    ClassAnswer<std::vector<PublishedFile>> publishedFiles();
    // Copies a handed-out file with its voices into the folder kept for them;
    // its path.
    ClassAnswer<std::string> fetchPublished(const PublishedFile& file);
    // The teacher's view; today is the review day due records are counted on.
    ClassAnswer<ClassRecord> classRecord(int64_t today);
    ClassAnswer<std::vector<ClassMissedRecord>> mostMissed(const std::string& file);

private:
    ClassLink& link();
    // Runs the question on the server off the GUI thread.
    template <typename T>
    ClassAnswer<T> ask(const std::function<ClassAnswer<T>(ClassLink&, const ClassConnection&)>& question);
    void startSending(const ClassConnection& connection);
    void setState(std::optional<SendingState> state);

    HistoryRecorder& recorder_;
    const ClassPlaces places_;
    const std::function<void()> stateChanged_;
    std::optional<SendingState> state_;
    int sendings_ = 0;
    // States from the sender's thread arrive here; dropped once it is gone.
    QObject receiver_;
    std::unique_ptr<ClassLink> link_;
    std::unique_ptr<ClassSending> sending_;
};
