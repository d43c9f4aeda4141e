// SPDX-License-Identifier: GPL-3.0-or-later
#include "throwaway_cluster.h"

#include "class/pg_connection.h"
#include "support/loopback_listener.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <libpq-fe.h>
#include <pwd.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Builds and runs a private database server, and on request a connection pooler in front of it.
// The constructor makes the folders, runs initdb, adds certificates and settings, and starts the
// server; each step needs the one before. Helper programs go through spawn, then either runToEnd,
// which waits for their exit, or awaitAnswer, which pings until they accept connections. A process
// id of 0 means that nothing is running, and the start and stop methods rely on that.
const std::string Binaries = "/usr/lib/postgresql/15/bin/";
const char* const Superuser = "fixture";

bool asRoot()
{
    return ::geteuid() == 0;
}

// The command line, run as the postgres user when this process is root.
std::vector<std::string> asServerUser(std::vector<std::string> command)
{
    // As root, {"initdb", "-D"} becomes {"runuser", "-u", "postgres", "--", "initdb", "-D"}; the
    // "--" keeps runuser from reading the command's options as its own.
    if (asRoot())
        command.insert(command.begin(), {"runuser", "-u", "postgres", "--"});
    return command;
}

// Starts the command with its output going to the log; a child that dies
// with this process (runuser passes the signal on to the server).
pid_t spawn(const std::vector<std::string>& command, const std::filesystem::path& log, bool dieWithParent)
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child > 0)
        return child;
    if (dieWithParent) {
        ::prctl(PR_SET_PDEATHSIG, asRoot() ? SIGTERM : SIGINT);
        // If the parent died between the fork and the prctl call, its death signal would never
        // come; a changed parent id shows that case.
        if (::getppid() != parent)
            ::_exit(1);
    }
    // Opened for appending, so commands that share a log, as the openssl runs do, keep each
    // other's output.
    const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    // execvp finds the end of the arguments by this null pointer. The other pointers borrow the
    // strings of command, which stay alive until the program is replaced.
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Waits up to 30 s for the server a process started to answer at these
// connection keywords; when the process ends first or the time runs out,
// forgets the process and throws with its log.
void awaitAnswer(pid_t& process, const char* const* keys, const char* const* values, const std::filesystem::path& log,
                 const std::string& what)
{
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);;) {
        if (PQpingParams(keys, values, 0) == PQPING_OK)
            return;
        int status = 0;
        // With WNOHANG, waitpid returns 0 at once while the process runs, and its id when it has
        // ended, which also reaps it.
        if (::waitpid(process, &status, WNOHANG) == process || std::chrono::steady_clock::now() > until) {
            process = 0;
            throw std::runtime_error(what + " did not start:\n" + readAll(log));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void runToEnd(const std::vector<std::string>& command, const std::filesystem::path& log)
{
    // A death by signal counts as failure as much as a non-zero exit does, and so does the 127
    // that spawn's child gives when the program cannot be run.
    int status = 0;
    ::waitpid(spawn(command, log, false), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command.front() + " failed:\n" + readAll(log));
}

int freeLoopbackPort()
{
    // The listener is a temporary, destroyed before the caller gets the number, so it is gone when
    // the server starts.
    return LoopbackListener().port();
}

void giveToServerUser(const std::filesystem::path& path)
{
    // Without root the server runs as this same user, who already owns the files.
    if (!asRoot())
        return;
    const passwd* user = ::getpwnam("postgres");
    if (!user || ::chown(path.c_str(), user->pw_uid, user->pw_gid) != 0)
        throw std::runtime_error("cannot give " + path.string() + " to the postgres user");
}

} // namespace

// A certificate authority and, signed by it, the server's certificate for
// "localhost", its key readable by the server's user only.
void ThrowawayCluster::makeCertificates()
{
    const std::string ca = (folder_ / "ca").string();
    const std::string server = (data_ / "server").string();
    const std::filesystem::path log = folder_ / "openssl.log";
    // Signing a request with "openssl x509 -req" takes the extensions from this file, so the host
    // name has to be given here.
    std::ofstream(folder_ / "server.ext") << "subjectAltName=DNS:localhost\n";
    const std::vector<std::string> ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    std::vector<std::string> makeCa = {
        "openssl", "req",       "-x509", "-days",    "2", "-subj", "/CN=PLIVOR test authority",
        "-keyout", ca + ".key", "-out",  ca + ".crt"};
    // The key options go in after "openssl req", giving "openssl req -newkey ec ..." with the rest
    // behind them.
    makeCa.insert(makeCa.begin() + 2, ecKey.begin(), ecKey.end());
    runToEnd(makeCa, log);
    std::vector<std::string> request = {"openssl", "req",           "-subj", "/CN=localhost",
                                        "-keyout", server + ".key", "-out",  (folder_ / "server.csr").string()};
    request.insert(request.begin() + 2, ecKey.begin(), ecKey.end());
    runToEnd(request, log);
    runToEnd({"openssl", "x509", "-req", "-days", "2", "-in", (folder_ / "server.csr").string(), "-CA", ca + ".crt",
              "-CAkey", ca + ".key", "-CAcreateserial", "-extfile", (folder_ / "server.ext").string(), "-out",
              server + ".crt"},
             log);
    // PostgreSQL refuses to start with a private key that others can read.
    std::filesystem::permissions(server + ".key",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    giveToServerUser(server + ".key");
    giveToServerUser(server + ".crt");
}

ThrowawayCluster::ThrowawayCluster(int maxConnections)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "plivor-cluster-XXXXXX").string();
    // mkdtemp writes the real name over the X's, so it needs the string's own buffer.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    data_ = folder_ / "data";
    socket_ = folder_ / "socket";
    std::filesystem::create_directory(socket_);
    // initdb creates the data folder inside this one as the server's user, who therefore must be
    // able to write here.
    giveToServerUser(folder_);
    giveToServerUser(socket_);
    port_ = freeLoopbackPort();
    runToEnd(asServerUser({Binaries + "initdb", "-D", data_.string(), "-U", Superuser, "--auth-local=trust",
                           "--auth-host=scram-sha-256", "-E", "UTF8", "--no-locale", "--no-sync"}),
             folder_ / "initdb.log");
    // This has to follow initdb, which refuses a data folder that is not empty, and the server's
    // key and certificate go into that folder.
    makeCertificates();
    // Appended to the file initdb wrote: when a setting appears twice, PostgreSQL uses the last
    // one.
    std::ofstream settings(data_ / "postgresql.conf", std::ios::app);
    settings << "listen_addresses = '127.0.0.1'\nport = " << port_ << "\nunix_socket_directories = '"
             << socket_.string() << "'\nfsync = off\nmax_connections = " << maxConnections << "\n"
             << "ssl = on\nssl_cert_file = 'server.crt'\nssl_key_file = 'server.key'\n";
    // Closing writes out what is buffered, so the server reads the complete settings.
    settings.close();
    start();
}

ThrowawayCluster::~ThrowawayCluster()
{
    // The pooler goes first, as it is a client of the server. Nothing may be thrown from here on,
    // hence the catch and the error code given to remove_all.
    stopPooler();
    try {
        stop();
    } catch (const std::exception&) {
        // The server dies with this process anyway.
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ThrowawayCluster::start()
{
    if (server_)
        return;
    server_ = spawn(asServerUser({Binaries + "postgres", "-D", data_.string()}), folder_ / "server.log", true);
    const std::string port = std::to_string(port_);
    const char* keys[] = {"host", "port", "dbname", "user", nullptr};
    // libpq takes a host that is an absolute path as the folder of a Unix socket, so this ping
    // does not use the loopback port.
    const char* values[] = {socket_.c_str(), port.c_str(), "postgres", Superuser, nullptr};
    awaitAnswer(server_, keys, values, folder_ / "server.log", "the test server");
}

void ThrowawayCluster::stop()
{
    if (!server_)
        return;
    // The server's own process id: under runuser the child is runuser.
    std::ifstream pidFile(data_ / "postmaster.pid");
    // The first line of the file is the server's process id. If it cannot be read this stays 0,
    // and the signal goes to the child instead; kill with 0 would hit this whole process group.
    pid_t postmaster = 0;
    pidFile >> postmaster;
    ::kill(postmaster > 0 ? postmaster : server_, SIGINT);
    int status = 0;
    ::waitpid(server_, &status, 0);
    server_ = 0;
}

void ThrowawayCluster::startPooler(const std::string& database, int serverConnections)
{
    stopPooler();
    {
        // The block ends before the pooler starts, which closes and so completes the file of
        // logins. Roles without a password, such as the superuser, are left out.
        std::ofstream logins(folder_ / "pooler-logins.txt");
        PgConnection server(superuser());
        const PgResult rows = server.run("SELECT rolname, rolpassword FROM pg_authid WHERE rolpassword IS NOT NULL");
        for (int row = 0; row < rows.rows(); ++row)
            logins << '"' << rows.text(row, 0) << "\" \"" << rows.text(row, 1) << "\"\n";
    }
    poolerPort_ = freeLoopbackPort();
    // The stream is a temporary, so the file is complete at the end of this statement, before the
    // pooler reads it.
    std::ofstream(folder_ / "pgbouncer.ini")
        << "[databases]\n"
        << database << " = host=127.0.0.1 port=" << port_ << " dbname=" << database << "\n"
        << "[pgbouncer]\nlisten_addr = 127.0.0.1\nlisten_port = " << poolerPort_ << "\nunix_socket_dir =\n"
        << "auth_type = scram-sha-256\nauth_file = " << (folder_ / "pooler-logins.txt").string() << "\n"
        << "pool_mode = transaction\nmax_client_conn = 5000\ndefault_pool_size = 2\n"
        << "max_db_connections = " << serverConnections << "\nserver_login_retry = 1\n"
        << "log_connections = 0\nlog_disconnections = 0\nserver_tls_sslmode = disable\n";
    pooler_ = spawn(asServerUser({"/usr/sbin/pgbouncer", (folder_ / "pgbouncer.ini").string()}),
                    folder_ / "pgbouncer.log", true);
    const std::string port = std::to_string(poolerPort_);
    const char* keys[] = {"host", "port", "dbname", "user", "connect_timeout", nullptr};
    // A ping needs no valid login, so the superuser will do though the pooler has no password for
    // it. The timeout of 2 s keeps one hanging ping from using up the 30 s.
    const char* values[] = {"127.0.0.1", port.c_str(), database.c_str(), Superuser, "2", nullptr};
    awaitAnswer(pooler_, keys, values, folder_ / "pgbouncer.log", "the test's pooler");
}

void ThrowawayCluster::stopPooler()
{
    if (!pooler_)
        return;
    // runuser passes the signal on.
    ::kill(pooler_, SIGTERM);
    ::waitpid(pooler_, nullptr, 0);
    pooler_ = 0;
}

ClassConnection ThrowawayCluster::throughPooler(const std::string& database, const std::string& user) const
{
    // The port is 0 until startPooler has run, and changes when it runs again.
    return {"127.0.0.1", poolerPort_, database, user, "disable"};
}

ClassConnection ThrowawayCluster::superuser(const std::string& database) const
{
    return {socket_.string(), port_, database, Superuser, "disable"};
}

ClassConnection ThrowawayCluster::overNetwork(const std::string& database, const std::string& user) const
{
    return {"127.0.0.1", port_, database, user, "disable"};
}

ClassConnection ThrowawayCluster::makeSchoolDatabase(const std::string& database)
{
    // CREATE DATABASE takes no parameters and runs in no function: the name
    // goes into the text, so only plain names are taken.
    if (database.empty() || database.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
        throw std::invalid_argument("a test database is named in lower-case letters, digits and underscores");
    // For "school_a" the role is "school_a_admin". It is created first because the database names
    // it as owner, and in a call of its own because CREATE DATABASE cannot run inside a
    // transaction block.
    const std::string administrator = database + "_admin";
    PgConnection server(superuser());
    server.run("CREATE ROLE " + administrator + " LOGIN CREATEROLE");
    server.run("CREATE DATABASE " + database + " OWNER " + administrator);
    return {socket_.string(), port_, database, administrator, "disable"};
}
