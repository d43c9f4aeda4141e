// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-web's settings: the file, the command line over it, what it
// refuses to start with; and the program itself, started and stopped.
#include "gateway_fixture.h"
#include "support/command_output.h"
#include "web_gateway/gateway_command_line.h"

#include <csignal>
#include <fstream>
#include <spawn.h>

// Exercises the command-line parser and the settings check within the test process, then the built
// program as a child process. The parser returns a variant: a GatewayCommand that carries the
// settings, or a string saying what was wrong. Settings that parse still go through
// settingsProblem, which judges whether they can run together. The program's tests look at its
// output and exit status, and the last one logs a learner in before SIGTERM. environ is declared
// because posix_spawn takes the child's environment as an argument.
extern char** environ;

namespace {

TEST(GatewayCommandLine, TheFileIsReadFirstAndOptionsOverrideIt)
{
    ScopedTempDir folder;
    std::ofstream(folder.file("web.conf")) << "# plivor-web\n"
                                              "listen = 127.0.0.2        # loopback\n"
                                              "port = 9443\n"
                                              "page = /srv/plivor page#1\n"
                                              "\n"
                                              "database-name = class3a\n"
                                              "database-sslmode = verify-ca\n"
                                              "idle-minutes = 5\n"
                                              "max-body-kib = 64\n";
    // --port=8444 stands before --config and must still beat the file's 9443, so the order of the
    // words does not decide. Both spellings of an option are used, and a closing -- with nothing
    // after it is accepted.
    const auto parsed = parseGatewayCommandLine(
        {"--port=8444", "--config", folder.file("web.conf"), "--requests-per-minute", "30", "--insecure-http", "--"});
    // Stops the test here on a parse error, since std::get on the next line would throw for the
    // other alternative.
    ASSERT_TRUE(std::holds_alternative<GatewayCommand>(parsed)) << std::get<std::string>(parsed);
    const GatewaySettings& settings = std::get<GatewayCommand>(parsed).settings;
    EXPECT_EQ(settings.listen, "127.0.0.2");
    EXPECT_EQ(settings.port, 8444);
    EXPECT_EQ(settings.page, "/srv/plivor page#1");
    EXPECT_EQ(settings.database.database, "class3a");
    EXPECT_EQ(settings.database.sslmode, "verify-ca");
    EXPECT_EQ(settings.idle, std::chrono::minutes(5));
    // The file counts in KiB and the setting in bytes: 64 becomes 65536.
    EXPECT_EQ(settings.maxBodyBytes, 64u * 1024);
    EXPECT_EQ(settings.requestsPerMinute, 30);
    EXPECT_TRUE(settings.insecureHttp);
    EXPECT_EQ(settingsProblem(settings), std::nullopt);
}

TEST(GatewayCommandLine, WrongCommandLinesAndFilesAreNamed)
{
    ScopedTempDir folder;
    // The first line is good and the second lacks its "=", so the expected bad.conf:2 also shows
    // that lines are counted from one.
    std::ofstream(folder.file("bad.conf")) << "port = 8443\nlisten 127.0.0.1\n";
    std::ofstream(folder.file("unknown.conf")) << "colour = blue\n";
    struct Case {
        std::vector<std::string> words;
        std::string said;
    };
    const std::vector<Case> cases = {
        {{"--port", "0"}, "port: not a whole number from 1 to 65535: 0"},
        {{"--port", "84x"}, "port: not a whole number"},
        {{"--idle-minutes"}, "--idle-minutes needs a value"},
        {{"--colour=blue"}, "unknown option --colour"},
        {{"--database-sslmode", "maybe"}, "not a TLS mode"},
        {{"--insecure-http=perhaps"}, "not yes or no"},
        {{"stray"}, "takes no arguments but options: stray"},
        {{"--", "stray"}, "takes no arguments but options: stray"},
        {{"--config", folder.file("bad.conf")}, "bad.conf:2: not \"name = value\""},
        {{"--config", folder.file("unknown.conf")}, "unknown.conf:1: unknown setting colour"},
        {{"--config", folder.file("missing.conf")}, "missing.conf: cannot be read"},
    };
    for (const Case& test : cases) {
        const auto parsed = parseGatewayCommandLine(test.words);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << test.said;
        // Searches instead of comparing whole messages, because those about files contain the
        // temporary folder's path.
        EXPECT_NE(std::get<std::string>(parsed).find(test.said), std::string::npos) << std::get<std::string>(parsed);
    }
}

TEST(GatewayCommandLine, SettingsThatCannotRunAreRefused)
{
    struct Case {
        std::vector<std::string> words;
        // Part of the expected refusal, or nullopt where the settings must pass.
        std::optional<std::string> problem;
    };
    // The fourth case gives no --listen and must pass, so the default address has to count as
    // loopback too.
    const std::vector<Case> cases = {
        {{"--database-name", "c"}, "no certificate and key"},
        {{"--database-name", "c", "--certificate", "c.pem"}, "no certificate and key"},
        {{"--database-name", "c", "--certificate", "c.pem", "--key", "k.pem"}, std::nullopt},
        {{"--database-name", "c", "--insecure-http"}, std::nullopt},
        {{"--database-name", "c", "--insecure-http", "--listen", "::1"}, std::nullopt},
        {{"--database-name", "c", "--insecure-http", "--listen", "0.0.0.0"}, "loopback address only"},
        {{"--database-name", "c", "--insecure-http", "--listen", "192.0.2.7"}, "loopback address only"},
        {{"--insecure-http"}, "no database-name"},
    };
    for (const Case& test : cases) {
        const auto parsed = parseGatewayCommandLine(test.words);
        // Even the settings refused below parse well: whether they fit together is not the
        // parser's business.
        ASSERT_TRUE(std::holds_alternative<GatewayCommand>(parsed));
        const std::optional<std::string> problem = settingsProblem(std::get<GatewayCommand>(parsed).settings);
        // The streamed *problem is evaluated only if the comparison fails, which is when there is
        // a problem to show. In the other branch value_or("") makes a missing problem fail the
        // search instead of being dereferenced.
        if (!test.problem)
            EXPECT_EQ(problem, std::nullopt) << *problem;
        else
            EXPECT_NE(problem.value_or("").find(*test.problem), std::string::npos) << problem.value_or("none");
    }
}

TEST(GatewayProgram, AnswersHelpAndVersionAndRefusesToStartWithoutACertificate)
{
    const std::string program = PLIVOR_WEB;
    // rfind from position 0 can match only at the start, so this asks whether the output begins
    // with the usage line.
    EXPECT_EQ(commandOutput(program + " --help").first.rfind("Usage: plivor-web", 0), 0u);
    EXPECT_EQ(commandOutput(program + " --version"), std::make_pair(std::string("plivor-web 2.3\n"), 0));
    // Status 2 is for a command line that cannot be parsed, here an option without its value;
    // settings that parse but cannot run give 1, as below.
    EXPECT_EQ(commandOutput(program + " --port 2>/dev/null").second, 2);
    const auto [said, status] = commandOutput(program + " --database-name c 2>&1");
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("no certificate and key"), std::string::npos) << said;
    // The key and the page folder exist, which leaves the certificate's path as the file at fault.
    const auto [missing, failed] =
        commandOutput(program + " --database-name c --certificate /nonexistent.crt --key " + gatewayCertificate().key
                      + " --page " + std::filesystem::temp_directory_path().string() + " 2>&1");
    EXPECT_EQ(failed, 1);
    EXPECT_NE(missing.find("/nonexistent.crt cannot be used"), std::string::npos) << missing;
}

class GatewayProcess : public GatewayTest {};

// The program as a school runs it: its settings from a file, the class's
// server reached over TLS, its certificate checked against the authority
// the settings name.
TEST_F(GatewayProcess, ServesFromItsSettingsFileAndStopsOnSigterm)
{
    // A free port: taken, let go, then named in the file.
    int portTaken = 0;
    {
        // Port 0 lets the system choose, and bind() returns its choice. The probe is destroyed at
        // the end of this block, because the child could not bind a port still held here.
        GatewaySettings probe;
        probe.port = 0;
        probe.page = pageFolder;
        probe.certificate = gatewayCertificate().certificate;
        probe.key = gatewayCertificate().key;
        WebGateway taken(probe, [](const std::string&) {});
        portTaken = taken.bind();
    }
    // verify-full makes libpq check the host name as well as the certificate's chain, so the
    // server's certificate has to be valid for localhost.
    std::ofstream(folder.file("web.conf"))
        << "port = " << portTaken << "\ncertificate = " << gatewayCertificate().certificate
        << "\nkey = " << gatewayCertificate().key << "\npage = " << pageFolder << "\ndatabase-host = localhost\n"
        << "database-port = " << cluster.port() << "\ndatabase-name = " << database
        << "\ndatabase-sslmode = verify-full\ndatabase-root-certificate = " << cluster.certificateAuthority() << "\n";
    const std::string log = folder.file("web.log");
    std::vector<std::string> words = {PLIVOR_WEB, "--config", folder.file("web.conf")};
    // These pointers lead into the strings of words, which must stay unchanged until posix_spawn
    // returns; the null pointer added last marks the end of the array.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is the child's standard error, so its log lines land in a file that can be read
    // after it has ended.
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    // posix_spawn returns the error number itself, with 0 for success.
    ASSERT_EQ(posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    {
        // Closed before the program is stopped, which waits for a connection kept open.
        Browser a(portTaken);
        Answer answer;
        // The child may not be listening yet. A status below zero means no answer came, so the
        // login is tried again after 50 ms, for about five seconds of waiting in all; any HTTP
        // answer, even a refusal, ends the loop.
        for (int tries = 0; tries < 100 && (answer = a.logIn(learner("a"), passwords.at(learner("a")))).status < 0;
             ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(answer.status, 200) << answer.body;
        EXPECT_EQ(a.get("/").status, 200);
        PgConnection administrator(cluster.superuser());
        // Asked while the browser is still logged in: exactly one connection under the learner's
        // own role, and that one encrypted.
        EXPECT_EQ(administrator
                      .run("SELECT count(*) FROM pg_stat_ssl JOIN pg_stat_activity USING (pid) "
                           "WHERE ssl AND usename = $1",
                           {learner("a")})
                      .integer(0, 0),
                  1);
    }

    ::kill(child, SIGTERM);
    // waitpid blocks until the child has ended, so the log read below is complete.
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by the signal itself would fail WIFEXITED; SIGTERM has to lead to an ordinary
    // exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string written = readBytes(log);
    EXPECT_NE(written.find("listening on https://127.0.0.1:" + std::to_string(portTaken)), std::string::npos)
        << written;
    EXPECT_NE(written.find(" POST /api/login 200 " + learner("a")), std::string::npos) << written;
    EXPECT_EQ(written.find(passwords.at(learner("a"))), std::string::npos) << written;
    EXPECT_EQ(serverConnectionsOf(learner("a"), 0), 0);
}

} // namespace
