// SPDX-License-Identifier: GPL-3.0-or-later
#include "pg_connection.h"

#include "class/class_error.h"
#include "class/stop_signal.h"

#include <cerrno>
#include <libpq-fe.h>
#include <memory>
#include <poll.h>

namespace {

// libpq's text on one line: its line breaks and the indents after them
// become single spaces, and nothing trails.
std::string trimmed(const std::string& text)
{
    // For example, "failed\n\tIs it running?\n" becomes "failed Is it running?".
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            line += text[i];
            continue;
        }
        // Skips the indent after the break, so that one space stands for both.
        while (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t'))
            ++i;
        line += ' ';
    }
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The server's texts in UTF-8 whatever the database keeps.
const char* const ClientEncoding = "UTF8";

// libpq prints the server's notices on standard error; a desktop program has none to show.
void dropNotice(void*, const char*)
{
}

// Why a login failed, told apart by libpq's words where it has no code.
ClassError loginFailure(pg_conn* conn)
{
    // The text belongs to the connection, so it is copied before anything else is done with it.
    const std::string reason = trimmed(PQerrorMessage(conn));
    const auto says = [&reason](const char* words) { return reason.find(words) != std::string::npos; };
    // The first match wins. Having used a password is tested last, since such a login can also
    // fail because the server is full or has no entry for the user. What matches nothing stays
    // Unreachable.
    ClassError::Kind kind = ClassError::Kind::Unreachable;
    if (PQconnectionNeedsPassword(conn))
        kind = ClassError::Kind::NoPassword;
    else if (says("server does not support SSL"))
        kind = ClassError::Kind::NoEncryption;
    else if (says("root certificate file") && says("does not exist"))
        kind = ClassError::Kind::NoCertificateAuthority;
    else if (says("certificate verify failed") || says("does not match host name"))
        kind = ClassError::Kind::WrongCertificate;
    else if (says("too many clients") || says("too many connections") || says("connection slots are reserved"))
        kind = ClassError::Kind::Busy;
    // pg_hba.conf lets only the class's members in over the network.
    else if (says("no pg_hba.conf entry"))
        kind = ClassError::Kind::NotInClass;
    else if (PQconnectionUsedPassword(conn))
        kind = ClassError::Kind::LoginRefused;
    return ClassError(kind, reason);
}

} // namespace

PgResult::PgResult(pg_result* result) : result_(result)
{
}

PgResult::~PgResult()
{
    // PQclear accepts null, so a result that was moved from is destroyed without effect.
    PQclear(result_);
}

PgResult::PgResult(PgResult&& other) noexcept : result_(other.result_)
{
    // Without this both objects would free the same result.
    other.result_ = nullptr;
}

int PgResult::rows() const
{
    return PQntuples(result_);
}

bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(result_, row, column) != 0;
}

std::string PgResult::text(int row, int column) const
{
    // NULL and an empty text both come out empty here; isNull() tells them apart. The length is
    // passed along so that the text is not measured again.
    return std::string(PQgetvalue(result_, row, column), static_cast<size_t>(PQgetlength(result_, row, column)));
}

int64_t PgResult::integer(int row, int column) const
{
    // stoll throws on an empty text, so a column that can be NULL has to be checked with isNull()
    // first.
    return std::stoll(text(row, column));
}

bool PgResult::boolean(int row, int column) const
{
    // Results come in text format, where PostgreSQL writes "t" or "f". NULL reads as false.
    return text(row, column) == "t";
}

int64_t PgResult::affected() const
{
    const char* count = PQcmdTuples(result_);
    // libpq gives an empty text for commands that affect no rows, such as BEGIN, and this counts
    // as 0.
    return count[0] ? std::stoll(count) : 0;
}

PgConnection::PgConnection(const ClassConnection& where, const std::string& password, const StopSignal* stop,
                           PgWaitLimits limits)
    : stop_(stop), limits_(limits)
{
    // connect() can throw at several points, some of which have closed the connection already and
    // set conn_ to null. PQfinish accepts null, so one handler serves them all.
    try {
        connect(where, password);
    } catch (...) {
        // The destructor does not run for an object never made: the socket goes here.
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

void PgConnection::connect(const ClassConnection& where, const std::string& password)
{
    // A port of zero or less is passed on as an empty text, and libpq then uses its default.
    const std::string port = where.port > 0 ? std::to_string(where.port) : std::string();
    const std::string seconds = std::to_string(std::max<long long>(1, limits_.connect.count() / 1000));
    std::vector<const char*> keys{
        "host", "port", "dbname", "user", "sslmode", "client_encoding", "application_name", "connect_timeout"};
    // Paired with keys by position. The pointers lead into strings that must live until
    // PQconnectStartParams has returned, which is why port and seconds are named variables.
    std::vector<const char*> values{where.host.c_str(), port.c_str(),          where.database.c_str(),
                                    where.user.c_str(), where.sslmode.c_str(), ClientEncoding,
                                    "plivor",           seconds.c_str()};
    // With the keyword left out, libpq looks for a password itself, for instance in the user's
    // password file.
    if (!password.empty()) {
        keys.push_back("password");
        values.push_back(password.c_str());
    }
    // libpq finds the end of both lists by the null.
    keys.push_back(nullptr);
    values.push_back(nullptr);

    // With PQconnectPoll the caller has to keep the time itself. One deadline covers the whole
    // login, not each round trip.
    waitLimit_ = limits_.connect;
    deadline_ = std::chrono::steady_clock::now() + waitLimit_;
    // The final 0 keeps libpq from reading the database name as a connection string.
    conn_ = PQconnectStartParams(keys.data(), values.data(), 0);
    // Null comes back only when libpq cannot allocate the connection; other failures show in
    // PQstatus.
    if (!conn_)
        throw ClassError(ClassError::Kind::Unreachable, "out of memory");
    PQsetNoticeProcessor(conn_, dropNotice, nullptr);
    if (PQstatus(conn_) == CONNECTION_BAD)
        failOnNetwork(PQerrorMessage(conn_));
    // libpq asks that the first wait be for writing, as if PQconnectPoll had just said so.
    for (PostgresPollingStatusType polling = PGRES_POLLING_WRITING;;) {
        if (polling == PGRES_POLLING_OK)
            break;
        if (polling == PGRES_POLLING_FAILED)
            throw loginFailure(conn_);
        // The socket can change during the login, for instance when the next address of a host is
        // tried. waitFor() therefore asks for it on each call.
        waitFor(polling == PGRES_POLLING_READING, polling == PGRES_POLLING_WRITING);
        polling = PQconnectPoll(conn_);
    }
    // Large batches are sent in pieces, each wait under the limit and the stop signal.
    PQsetnonblocking(conn_, 1);
}

PgConnection::~PgConnection()
{
    PQfinish(conn_);
}

void PgConnection::waitFor(bool readable, bool writable)
{
    // poll() skips negative descriptors, so without a stop signal the second place stays silent.
    pollfd watched[2] = {{PQsocket(conn_), static_cast<short>((readable ? POLLIN : 0) | (writable ? POLLOUT : 0)), 0},
                         {stop_ ? stop_->descriptor() : -1, POLLIN, 0}};
    for (;;) {
        // Worked out anew on each turn, so interrupted polls do not stretch the limit. Less than a
        // millisecond left is cut to 0 and counts as expired.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // The statement may still be running on the server, so the connection cannot be used
            // for another one and is closed.
            PQfinish(conn_);
            conn_ = nullptr;
            throw ClassError::noAnswer(waitLimit_.count() / 1000);
        }
        const int ready = poll(watched, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            failOnNetwork("poll failed");
        // Looked at before the server's socket, so a stop wins when both are ready.
        if (watched[1].revents) {
            PQfinish(conn_);
            conn_ = nullptr;
            throw ClassError(ClassError::Kind::Stopped, "stopped");
        }
        // Errors and hang-ups on the socket end the wait too; the next libpq call then reports
        // them.
        if (watched[0].revents)
            return;
    }
}

void PgConnection::failOnNetwork(const std::string& reason)
{
    // Whatever was under way is lost with the connection; the caller starts afresh.
    PQfinish(conn_);
    conn_ = nullptr;
    throw ClassError(ClassError::Kind::Unreachable, trimmed(reason));
}

PgResult PgConnection::run(std::string_view sql, const std::vector<PgParam>& params)
{
    startStatement();
    // Holds pointers into params, which stay valid as the caller's vector outlives the call. A
    // null pointer is sent as SQL NULL.
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const PgParam& param : params)
        values.push_back(param ? param->c_str() : nullptr);
    const std::string text(sql);
    // No parameter types are given, so the server infers them from the statement and its casts.
    // The final 0 asks for results as text, which PgResult expects.
    if (!PQsendQueryParams(conn_, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                           nullptr, 0))
        failOnNetwork(PQerrorMessage(conn_));
    return collectResult();
}

PgResult PgConnection::runScript(std::string_view script)
{
    startStatement();
    // Unlike run(), this accepts several statements in one text, but no parameters.
    if (!PQsendQuery(conn_, std::string(script).c_str()))
        failOnNetwork(PQerrorMessage(conn_));
    return collectResult();
}

void PgConnection::startStatement()
{
    // conn_ is null after a timeout, a stop or a network failure. The object does not reconnect,
    // so the caller has to make a new one.
    if (!conn_)
        throw ClassError(ClassError::Kind::Unreachable, "the connection was lost");
    waitLimit_ = limits_.answer;
    // The limit covers the sending of one statement and all of its results together.
    deadline_ = std::chrono::steady_clock::now() + waitLimit_;
}

PgResult PgConnection::collectResult()
{
    // PQflush returns 1 while data remains, 0 when all is out and -1 on failure.
    for (int flushed; (flushed = PQflush(conn_)) != 0;) {
        if (flushed < 0)
            failOnNetwork(PQerrorMessage(conn_));
        // The server may answer while the statement is still going out.
        waitFor(true, true);
        // The input has to be read while sending. Otherwise the server could block on its own
        // answer and stop taking ours, and both sides would wait.
        if (!PQconsumeInput(conn_))
            failOnNetwork(PQerrorMessage(conn_));
    }

    // The first failure is the one to tell; what follows it only follows from it.
    std::unique_ptr<pg_result, void (*)(pg_result*)> kept(nullptr, PQclear);
    for (;;) {
        // PQgetResult would block while the result is incomplete, beyond the reach of the deadline
        // and the stop signal.
        while (PQisBusy(conn_)) {
            waitFor(true, false);
            if (!PQconsumeInput(conn_))
                failOnNetwork(PQerrorMessage(conn_));
        }
        // Called until it returns null, even after a failure, because libpq refuses a new
        // statement before that.
        pg_result* result = PQgetResult(conn_);
        if (!result)
            break;
        // Once a failure is kept, later results are freed. Otherwise each result replaces the one
        // before, so a script that succeeds returns its last.
        if (kept && PQresultStatus(kept.get()) == PGRES_FATAL_ERROR)
            PQclear(result);
        else
            kept.reset(result);
    }
    if (!kept)
        failOnNetwork(PQerrorMessage(conn_));
    const ExecStatusType status = PQresultStatus(kept.get());
    // release() hands the result over to PgResult, so it is freed once.
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return PgResult(kept.release());
    // A connection lost midway also shows up as a fatal result. It is sorted out first, so that it
    // is not taken for the server refusing the statement.
    if (PQstatus(conn_) == CONNECTION_BAD)
        failOnNetwork(PQresultErrorMessage(kept.get()));
    // The field is null when libpq itself made the error, and an empty state is passed on then.
    const char* code = PQresultErrorField(kept.get(), PG_DIAG_SQLSTATE);
    const std::string state = code ? code : "";
    throw ClassError(statementFailureKind(state), trimmed(PQresultErrorMessage(kept.get())), state);
}

bool PgConnection::usable() const
{
    // Tells the state libpq last saw, without asking the server.
    return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

std::string PgConnection::user() const
{
    return conn_ ? PQuser(conn_) : "";
}

std::string PgConnection::passwordSecret(const std::string& password, const std::string& role)
{
    // The secret is computed on this side, so the server gets a SCRAM verifier and not the
    // password itself. Naming the method spares a query for the server's setting.
    char* secret = PQencryptPasswordConn(conn_, password.c_str(), role.c_str(), "scram-sha-256");
    if (!secret)
        throw ClassError(ClassError::Kind::Server, trimmed(PQerrorMessage(conn_)));
    std::string kept(secret);
    // libpq allocated the text, so it has to free it. The copy is made first.
    PQfreemem(secret);
    return kept;
}

PgTransaction::PgTransaction(PgConnection& connection) : connection_(connection)
{
    // If this throws, the destructor does not run, and there is no transaction to roll back.
    connection_.run("BEGIN");
}

PgTransaction::~PgTransaction()
{
    // Nothing is left to do once commit() was called, or when the connection is gone.
    if (!open_ || !connection_.usable())
        return;
    // An exception leaving a destructor would end the program, above all while another error is on
    // its way up.
    try {
        connection_.run("ROLLBACK");
    } catch (const ClassError&) {
        // A connection that cannot roll back is lost, and the server rolls back for it.
    }
}

void PgTransaction::commit()
{
    // Cleared before the COMMIT, so a failed one is not followed by a ROLLBACK. If the connection
    // breaks at this point, the caller cannot tell whether the server committed.
    open_ = false;
    connection_.run("COMMIT");
}
