// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_admin.h"
#include "class/class_connection.h"
#include "class/pg_connection.h"
#include "support/temp_folder.h"
#include "support/throwaway_cluster.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

// The server every test of this program shares, made on first use and
// removed when the program ends.
ThrowawayCluster& testCluster();

// A class of its own for each test: a new school database, its class made
// by the administrator as plivor-class init makes it, the teacher's
// password kept. Role names are the cluster's: each test's learners are
// named after its database.
struct ClassOnServer {
    ClassOnServer();

    // The role name of a learner of this test.
    std::string learner(const std::string& shortName) const { return database + "_" + shortName; }
    // Adds these learners (short names) through the administrator's work and keeps their passwords.
    void addLearners(const std::vector<std::string>& shortNames);
    ClassConnection learnerConnection(const std::string& shortName) const;
    // Logins over the network with their passwords, and the administrator's.
    PgConnection asLearner(const std::string& shortName) const;
    PgConnection asTeacher() const;
    PgConnection asAdministrator() const { return PgConnection(administrator); }

    ThrowawayCluster& cluster = testCluster();
    ScopedTempDir folder;
    std::string database;
    ClassConnection administrator;
    class_schema::ClassRoles roles;
    std::string teacherPassword;
    // By role name.
    std::map<std::string, std::string> passwords;
};

class ClassTest : public testing::Test, protected ClassOnServer {};

// The server's code (SQLSTATE) for a statement it refuses, or "accepted".
std::string refusal(PgConnection& server, const std::string& sql, const std::vector<PgParam>& params = {});
