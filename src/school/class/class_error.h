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
        // No connection: unknown server, nothing listening, a network failure.
        Unreachable,
        // The server took the connection and then said nothing within the wait.
        NoAnswer,
        // The connection asks for encryption and the server offers none.
        NoEncryption,
        // The school's certificate authority (~/.postgresql/root.crt) is missing.
        NoCertificateAuthority,
        // The server's certificate is not the school's for the server named.
        WrongCertificate,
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
        // The server is busy: every connection taken, a lock or a statement timed out.
        Busy,
        // The server refused a row as impossible or too large; sending it again cannot help.
        RowRefused,
        // The server refused or failed a statement.
        Server,
        // A handed-out file is no longer handed out.
        NotPublished,
        // A handed-out file or voice has a name that would be unsafe on the learner's disk.
        UnsafeName,
        // A file on the learner's own disk could not be written.
        LocalFile,
        // A setup mistake the tool can name before asking the server: a bad name, a file, a list.
        Setup,
        // The work was stopped from outside (the program is ending, the learner cancelled).
        Stopped,
    };

    ClassError(Kind kind, const std::string& text, std::string sqlState = {})
        : std::runtime_error(text), kind_(kind), sqlState_(std::move(sqlState))
    {
    }
    Kind kind() const { return kind_; }
    // The server's code for a refused statement (42501: no such right), else empty.
    const std::string& sqlState() const { return sqlState_; }

    // No answer within the wait.
    static ClassError noAnswer(long long seconds);
    // The seconds waited, for a NoAnswer error.
    long long secondsWaited() const { return secondsWaited_; }

private:
    Kind kind_;
    std::string sqlState_;
    long long secondsWaited_ = 0;
};

// The kind a statement's failure is of, by the server's code: Busy for a
// full server or a lock or statement that timed out, RowRefused for a row
// the server's rules refuse, NotTeacher never (that is the caller's to say),
// else Server.
ClassError::Kind statementFailureKind(const std::string& sqlState);

// What went wrong, in Japanese words for a learner, with the details after it.
std::string learnerWords(const ClassError& error);
