// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_schema.h"
#include "class/learner_list.h"
#include "class/password_list.h"

#include <optional>
#include <string>
#include <vector>

class PgConnection;

// The administrator's side of a class: making it, adding and removing
// learners. The connection's role must be allowed to create roles (CREATEROLE)
// and to create a schema in the database. Every change is one transaction;
// role names reach the server as parameters and are quoted there.
class ClassAdmin {
public:
    // Every learner's login: at most this many connections at once (the
    // program uses one at a time, the join window and the class's files one
    // more for a moment), and the server's waits for it bounded.
    static constexpr int LearnerConnections = 4;
    static constexpr const char* LearnerLockTimeout = "5s";
    static constexpr const char* LearnerStatementTimeout = "20s";
    static constexpr const char* LearnerIdleTransactionTimeout = "30s";

    explicit ClassAdmin(PgConnection& server);

    struct InitOutcome {
        class_schema::ClassRoles roles;
        // The version found before, 0 for none.
        int previousVersion = 0;
        // The teacher's login, when it was made now; its password is in the file.
        std::optional<IssuedPassword> teacher;
        // Whether learners can still make large objects: only a superuser
        // can take that right away.
        bool largeObjectsOpen = false;
    };
    // Makes the class, or brings an older one to this program's version. Roles
    // left empty are named after the database: <database>_teacher and
    // <database>_learners. A teacher role that does not exist yet is made as a
    // login with a new password, written to a new file at passwordPath. A
    // learners' group that can log in, has any attribute, belongs to another
    // role or has members that are not the class's learners is refused.
    // Every learner's login gets the connection limit and the time-outs above.
    InitOutcome init(class_schema::ClassRoles wanted, const std::string& passwordPath);

    // Makes a login role in the learners' group for each learner, with a new
    // password, and writes the passwords to a new file at passwordPath. A
    // learner already in the class (or removed from it) gets a new password
    // and is let in again; a role that exists outside the class is refused,
    // and then nothing is changed.
    std::vector<IssuedPassword> addLearners(const std::vector<Learner>& learners, const std::string& passwordPath);

    // Ends a learner's login and membership; the learner's rows stay. Returns
    // false when the learner had been removed already.
    bool removeLearner(const std::string& name);

private:
    void requireRoleMaking();
    void requireCurrentClass();
    bool roleExists(const std::string& role);
    void requirePlainGroup(const std::string& role, bool classExists);

    PgConnection& server_;
};
