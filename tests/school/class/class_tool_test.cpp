// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-class as the administrator runs it: the program itself, its
// command line, its password prompt on standard input, its files.
#include "class/class_schema.h"
#include "class_fixture.h"
#include "data/csv_rows.h"
#include "impostor_server.h"
#include "support/records.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class ClassTool : public ClassTest {
protected:
    // Runs plivor-class with these arguments and this standard input.
    ToolRun run(const std::vector<std::string>& arguments, const std::string& input = "")
    {
        writeBytes(folder.file("stdin"), input);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, folder.file("stdin").c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, folder.file("stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&files, 2, folder.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        std::vector<std::string> words = {PLIVOR_CLASS};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        EXPECT_EQ(::posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&files);
        int status = 0;
        ::waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(folder.file("stdout")),
                readBytes(folder.file("stderr"))};
    }

    // The administrator over the network, where the server asks for a password.
    std::vector<std::string> overNetwork()
    {
        PgConnection(cluster.superuser()).run("ALTER ROLE " + administrator.user + " PASSWORD 'admin-pw'");
        return {"-h",        "127.0.0.1", "-p", std::to_string(cluster.port()),
                "-d",        database,    "-U", administrator.user,
                "--sslmode", "disable"};
    }
    std::vector<std::string> overSocket() const
    {
        return {"--host=" + administrator.host, "--port=" + std::to_string(administrator.port), "--dbname=" + database,
                "--username=" + administrator.user};
    }
};

// What init says to an administrator who is not a superuser.
const std::string LargeObjectsNote =
    "Learners can still store large objects in the database; only a superuser can stop that, in it:\n"
    "  REVOKE EXECUTE ON FUNCTION lo_create(oid), lo_creat(integer), lo_from_bytea(oid, bytea),\n"
    "    lo_import(text), lo_import(text, oid) FROM PUBLIC;\n";

std::vector<std::string> operator+(std::vector<std::string> words, const std::vector<std::string>& more)
{
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST_F(ClassTool, AddsAndRemovesLearnersFromAList)
{
    writeBytes(folder.file("3a.csv"), "login,full name\n" + learner("s1") + ",山田 太郎\n" + learner("s2") + "\n");
    const ToolRun added = run(overSocket() + std::vector<std::string>{"add-learners", folder.file("3a.csv")});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "Made 2 learner logins; the passwords are in " + folder.file("3a-passwords.csv")
                             + " (readable by you only).\n");
    struct stat file {};
    ::stat(folder.file("3a-passwords.csv").c_str(), &file);
    EXPECT_EQ(file.st_mode & 07777, 0600u);
    const std::vector<csv::Row> rows = csv::readRows(readBytes(folder.file("3a-passwords.csv")));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].fields.at(0), learner("s1"));
    EXPECT_EQ(rows[1].fields.at(1), "山田 太郎");
    EXPECT_TRUE(PgConnection(cluster.overNetwork(database, learner("s1")), rows[1].fields.at(2)).usable());

    // Once made, the password file is never written over.
    const ToolRun again = run(overSocket() + std::vector<std::string>{"add-learners", folder.file("3a.csv")});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("3a-passwords.csv: File exists"), std::string::npos) << again.err;

    const ToolRun removed = run(overSocket() + std::vector<std::string>{"remove-learner", learner("s1")});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out, learner("s1") + " can no longer log in; their answers stay.\n");
}

TEST_F(ClassTool, AsksForThePasswordTheServerWantsOnStandardInput)
{
    const ToolRun init = run(overNetwork() + std::vector<std::string>{"init"}, "admin-pw\n");
    EXPECT_EQ(init.status, 0) << init.err;
    EXPECT_EQ(init.out, "The class is at schema version " + std::to_string(class_schema::Version)
                            + " already; nothing changed.\n" + LargeObjectsNote);

    const ToolRun refused = run(overNetwork() + std::vector<std::string>{"init"}, "wrong\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("password authentication failed"), std::string::npos) << refused.err;
}

TEST_F(ClassTool, InitMakesAClassInAnEmptyDatabase)
{
    const ClassConnection empty = cluster.makeSchoolDatabase(database + "_new");
    const ToolRun made =
        run({"-h", empty.host, "-p", std::to_string(empty.port), "-d", empty.database, "-U", empty.user, "init",
             "--teacher", database + "_sensei", "--passwords", folder.file("sensei.csv")});
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.out, "Made the class (schema version " + std::to_string(class_schema::Version) + "): teacher "
                            + database + "_sensei, learners' group " + database + "_new_learners.\n"
                            + "The teacher's password is in " + folder.file("sensei.csv")
                            + " (readable by you only); hand it over and delete the file.\n" + LargeObjectsNote);
    const std::vector<csv::Row> rows = csv::readRows(readBytes(folder.file("sensei.csv")));
    EXPECT_TRUE(
        PgConnection(cluster.overNetwork(empty.database, database + "_sensei"), rows.at(1).fields.at(2)).usable());
}

TEST_F(ClassTool, AWrongCommandLineIsExplainedWithStatusTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* saying;
    };
    const std::vector<Case> cases = {
        {{}, "no command"},
        {{"enrol"}, "unknown command enrol"},
        {{"add-learners"}, "add-learners takes one argument"},
        {{"init", "extra"}, "init takes no argument"},
        {{"--password", "secret", "init"}, "unknown option --password"},
        {{"-p", "sixty", "init"}, "not a port: sixty"},
        {{"remove-learner", "s1", "--teacher", "t"}, "--teacher and --learners belong to init"},
        {{"init", "-d"}, "-d needs a value"},
        {{"--sslmode", "sometimes", "init"}, "not an sslmode: sometimes"},
        {{"--", "--help"}, "unknown command --help"},
        {{"--help=me"}, "--help takes no value"},
        {{"--port=65536", "init"}, "not a port: 65536"},
        {{"-p", "0", "init"}, "not a port: 0"},
    };
    for (const Case& c : cases) {
        const ToolRun wrong = run(c.arguments);
        EXPECT_EQ(wrong.status, 2);
        EXPECT_EQ(wrong.err,
                  std::string("plivor-class: ") + c.saying + "\nTry 'plivor-class --help' for more information.\n");
    }
    for (const std::vector<std::string>& asking :
         {std::vector<std::string>{"--help"}, {"enrol", "--bogus", "--help"}}) {
        const ToolRun help = run(asking);
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.starts_with("Usage: plivor-class [CONNECTION] COMMAND [ARGUMENTS]\n")) << help.out;
    }
}

TEST_F(ClassTool, TheTeacherHandsOutAndWithdrawsAFileALearnerCannot)
{
    addLearners({"a"});
    Record voiced = numberedRecord(1);
    voiced.japanese += "/one.ogg";
    writeBytes(folder.file("unit1.plv"), questionFile("Unit 1", {voiced}));
    writeBytes(folder.file("one.ogg"), "OggS");
    const auto as = [&](const std::string& role) {
        return std::vector<std::string>{"-h",        "127.0.0.1", "-p", std::to_string(cluster.port()),
                                        "-d",        database,    "-U", role,
                                        "--sslmode", "disable"};
    };

    const ToolRun refused = run(as(learner("a")) + std::vector<std::string>{"publish", folder.file("unit1.plv")},
                                passwords.at(learner("a")) + "\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("permission denied"), std::string::npos) << refused.err;

    const ToolRun published =
        run(as(roles.teacher) + std::vector<std::string>{"publish", folder.file("unit1.plv")}, teacherPassword + "\n");
    EXPECT_EQ(published.status, 0) << published.err;
    EXPECT_EQ(published.out, "Published unit1.plv (Unit 1) with 1 voice file.\n");

    const ToolRun withdrawn =
        run(as(roles.teacher) + std::vector<std::string>{"unpublish", "unit1.plv"}, teacherPassword + "\n");
    EXPECT_EQ(withdrawn.status, 0) << withdrawn.err;
    EXPECT_EQ(withdrawn.out, "unit1.plv is no longer handed out.\n");
}

TEST_F(ClassTool, AServerThatCannotProveItIsTheOneNamedGetsNoPassword)
{
    ImpostorServer impostor;
    const std::vector<std::string> toImpostor = {"-h", "localhost", "-p", std::to_string(impostor.port()),
                                                 "-d", "class3a",   "-U", "class_admin"};
    writeBytes(folder.file("3a.csv"), "s1\n");
    const ToolRun byDefault =
        run(toImpostor + std::vector<std::string>{"add-learners", folder.file("3a.csv")}, "admin-secret\n");
    EXPECT_EQ(byDefault.status, 1);
    EXPECT_NE(byDefault.err.find("server does not support SSL"), std::string::npos) << byDefault.err;
    EXPECT_EQ(impostor.received(), "");

    // Asked for on the command line, a weaker mode is warned about, and the impostor gets the password.
    const ToolRun weaker =
        run(toImpostor + std::vector<std::string>{"--sslmode", "prefer", "add-learners", folder.file("3a.csv")},
            "admin-secret\n");
    EXPECT_EQ(weaker.status, 1);
    EXPECT_TRUE(weaker.err.starts_with("plivor-class: warning: --sslmode prefer does not make sure")) << weaker.err;
    EXPECT_NE(impostor.received().find("admin-secret"), std::string::npos);
}

TEST_F(ClassTool, ANameStartingWithADashIsNamedAfterTwoDashes)
{
    const std::string dashed = "-" + learner("x");
    writeBytes(folder.file("dash.csv"), "\"" + dashed + "\",Dash\n");
    const ToolRun added = run(overSocket() + std::vector<std::string>{"add-learners", "--", folder.file("dash.csv")});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(run(overSocket() + std::vector<std::string>{"remove-learner", dashed}).status, 2);
    const ToolRun removed = run(overSocket() + std::vector<std::string>{"remove-learner", "--", dashed});
    EXPECT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out, dashed + " can no longer log in; their answers stay.\n");
    // The password list keeps the name as text in a spreadsheet.
    EXPECT_NE(readBytes(folder.file("dash-passwords.csv")).find("\n'" + dashed + ",Dash,"), std::string::npos);
}

TEST_F(ClassTool, AListWithAMistakeChangesNothing)
{
    writeBytes(folder.file("bad.csv"), learner("s1") + "\n" + learner("s1") + "\n");
    const ToolRun refused = run(overSocket() + std::vector<std::string>{"add-learners", folder.file("bad.csv")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "plivor-class: line 2: \"" + learner("s1") + "\" is in the list twice\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("bad-passwords.csv")));
}

} // namespace
