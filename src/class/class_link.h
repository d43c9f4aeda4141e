// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"
#include "class/sending_state.h"

#include <functional>
#include <memory>
#include <string>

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
    // Logged in, and a learner of the class at this program's version.
    bool joined = false;
    // Why not, in Japanese words for the learner.
    std::string words;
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
    // Takes the connection's password out of the user's password file; the
    // reason in words when it cannot be written, else empty.
    virtual std::string forgetPassword(const ClassConnection& connection) = 0;
    // Starts sending the history's outbox to the class, on a thread of its
    // own; changed is called on that thread.
    virtual std::unique_ptr<ClassSending> startSending(const ClassConnection& connection,
                                                       const std::string& historyPath,
                                                       std::function<void(const SendingState&)> changed) = 0;
};
