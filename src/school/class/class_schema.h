// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

class PgConnection;

// The class on its server: the schema "plivor" in a database the school
// provides, with a version number, a teacher role that reads everything and
// a group role whose members (the learners) add and read their own rows only.
namespace class_schema {

// The version this program writes and reads.
constexpr int Version = 4;

struct ClassRoles {
    std::string teacher;
    std::string learners;
};

// What the server says about the class and the connected name.
struct Membership {
    int version = 0;
    bool learner = false;
    bool teacher = false;
};

// The class's version, or nothing when the database holds no class.
std::optional<int> installedVersion(PgConnection& server);
ClassRoles roles(PgConnection& server);

// Makes the class (with these roles, which must exist) or brings an older
// one up to toVersion, step by step, inside the caller's transaction.
void upgrade(PgConnection& server, const ClassRoles& roles, int toVersion = Version);

// Reads the class's version and whether the connected name is a learner or
// the teacher. Throws a ClassError: NotInClass when the database holds no
// class or the name is not in it, OlderSchema or NewerSchema when the class
// is not at this program's version.
Membership checkMembership(PgConnection& server);

} // namespace class_schema
