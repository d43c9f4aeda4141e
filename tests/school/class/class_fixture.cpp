// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_fixture.h"

#include "class/class_error.h"

#include <memory>

// Gives each test a class of its own on one shared server. The constructor makes a database, has
// the administrator set up the class in it and keeps the teacher's password. addLearners then
// stores the issued passwords by role name, so it has to run before asLearner, whose lookup throws
// for a learner not yet added.
ThrowawayCluster& testCluster()
{
    static const std::unique_ptr<ThrowawayCluster> cluster = std::make_unique<ThrowawayCluster>();
    return *cluster;
}

namespace {

std::string nextDatabaseName()
{
    static int made = 0;
    return "class" + std::to_string(++made);
}

} // namespace

// The administrator's connection is made from the database name; the header declares database
// first, and members are initialised in that order.
ClassOnServer::ClassOnServer() : database(nextDatabaseName()), administrator(cluster.makeSchoolDatabase(database))
{
    PgConnection server(administrator);
    const ClassAdmin::InitOutcome made = ClassAdmin(server).init({}, folder.file("teacher.csv"));
    roles = made.roles;
    teacherPassword = made.teacher->password;
}

void ClassOnServer::addLearners(const std::vector<std::string>& shortNames)
{
    std::vector<Learner> learners;
    for (const std::string& name : shortNames)
        learners.push_back({learner(name), "Learner " + name});
    PgConnection server(administrator);
    // Counted across the whole program, so a second call in one test writes its passwords to
    // another file.
    static int lists = 0;
    for (const IssuedPassword& issued :
         ClassAdmin(server).addLearners(learners, folder.file("passwords" + std::to_string(++lists) + ".csv")))
        passwords[issued.learner.name] = issued.password;
}

ClassConnection ClassOnServer::learnerConnection(const std::string& shortName) const
{
    return cluster.overNetwork(database, learner(shortName));
}

PgConnection ClassOnServer::asLearner(const std::string& shortName) const
{
    return PgConnection(learnerConnection(shortName), passwords.at(learner(shortName)));
}

PgConnection ClassOnServer::asTeacher() const
{
    return PgConnection(cluster.overNetwork(database, roles.teacher), teacherPassword);
}

std::string refusal(PgConnection& server, const std::string& sql, const std::vector<PgParam>& params)
{
    try {
        server.run(sql, params);
    } catch (const ClassError& error) {
        return error.sqlState();
    }
    return "accepted";
}
