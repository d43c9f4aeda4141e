// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

// A failure of the class: its server, a learner's login, the class's setup.
// The text (UTF-8, English, with the server's own words) is for the
// administrator's tool and the logs; learnerWords gives the same in Japanese
// for the program's windows.
class ClassError : public std::runtime_error {
public:
    enum class Kind {
        // No connection: unknown server, nothing listening, a network or TLS failure, no answer in time.
        Unreachable,
        // The server wants a password and none is known for this name.
        NoPassword,
        // The server refused the login (a wrong password, a name it does not let in).
        LoginRefused,
        // Connected, but the database holds no class, or this name is not one of its members.
        NotInClass,
        // The class's server was set up by an older or a newer PLIVOR.
        OlderSchema,
        NewerSchema,
        // The server refused the teacher's work to a login that is not the teacher's.
        NotTeacher,
        // The server refused or failed a statement.
        Server,
        // A setup mistake the tool can name before asking the server: a bad name, a file, a list.
        Setup,
        // The work was stopped from outside (the program is ending).
        Stopped,
    };

    ClassError(Kind kind, const std::string& text, std::string sqlState = {})
        : std::runtime_error(text), kind_(kind), sqlState_(std::move(sqlState))
    {
    }
    Kind kind() const { return kind_; }
    // The server's code for a refused statement (42501: no such right), else empty.
    const std::string& sqlState() const { return sqlState_; }

private:
    Kind kind_;
    std::string sqlState_;
};

// What went wrong, in Japanese words for a learner, with the details after it.
std::string learnerWords(const ClassError& error);
