// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_command.h"

#include "class/class_admin.h"
#include "class/class_error.h"
#include "class/class_publishing.h"
#include "class/pg_connection.h"
#include "data/command_arguments.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace {

// Printed as it stands. The commands, their arguments and the default password files named here
// are set again in parse, init and besideList, so a change there needs one here too.
const char* const Help = R"(Usage: plivor-class [CONNECTION] COMMAND [ARGUMENTS]

Sets up a PLIVOR class in a PostgreSQL database (15 or later) that the school
provides: learners' answers are collected there, each learner sees only their
own, the teacher sees all.

Commands:
  init [--teacher ROLE] [--learners ROLE] [--passwords FILE]
      Makes the class (the schema "plivor", a teacher login and the learners'
      group role; by default DATABASE_teacher and DATABASE_learners), or brings
      a class made by an older PLIVOR up to date. A teacher login made now gets
      a new password, written to FILE (default: teacher-password.csv).
  add-learners LIST.csv [--passwords FILE]
      Makes a login in the class for every learner of the list (CSV in UTF-8,
      "login,full name" a line; a first line "login,..." is a header) with a new
      password, and writes the passwords to FILE (default: LIST-passwords.csv
      beside the list). A learner already in the class gets a new password.
  remove-learner NAME
      Ends the learner's login and membership; their answers stay.
  publish FILE.plv
      Hands the question file out to the class, with the voice files its
      records name (beside it); a file of the same name is replaced. Run it
      as the teacher (or the class's owner).
  unpublish NAME
      Withdraws the handed-out file of that name.

Connection (what is not given comes from PGHOST, PGPORT, PGDATABASE, PGUSER
and libpq's defaults):
  -h, --host HOST        server name, address or socket folder
  -p, --port PORT        port
  -d, --dbname DATABASE  the class's database
  -U, --username NAME    a role that may create roles (CREATEROLE) and a
                         schema in the database
      --sslmode MODE     verify-full (the default: encrypted, and only to the
                         server named, as its certificate from the authority
                         in ~/.postgresql/root.crt proves); disable, allow,
                         prefer, require or verify-ca only when asked for here,
                         with a warning, since a password may then reach an
                         impostor. A socket folder needs no TLS.
  --                     what follows is not an option (a name starting with -)
A value may also follow its option after "=": --port=5433.

  --help                 show this help and exit
  --version              show the version and exit

Passwords are never taken on the command line. A password the server asks
for is read from ~/.pgpass (or PGPASSFILE), else asked for on the terminal,
else read as one line from standard input. Password files are made new (an
existing file is never overwritten) and only their owner may read them.

Exit status: 0 done, 1 refused by the server or a file, 2 a wrong command line.
)";

// Each entry gives the long name, the short one if there is one, and whether a value follows.
// parse looks values up by the long name, so the spelling must be the same in both places.
const std::vector<CommandOption> Options = {
    {"--host", "-h", true},
    {"--port", "-p", true},
    {"--dbname", "-d", true},
    {"--username", "-U", true},
    {"--sslmode", "", true},
    {"--teacher", "", true},
    {"--learners", "", true},
    {"--passwords", "", true},
    {"--help"},
    {"--version"},
};

// The arguments as a command; a message for a wrong command line.
std::optional<std::string> parse(const CommandArguments& read, ClassCommand& command)
{
    if (read.mistake())
        return englishMistake(*read.mistake());
    // An option that was not given reads as an empty text, and the checks below take empty to mean
    // "not given".
    const auto given = [&read](const char* option) { return read.value(option).value_or(""); };
    command.connection =
        ClassConnection{given("--host"), 0, given("--dbname"), given("--username"), given("--sslmode")};
    command.teacherRole = given("--teacher");
    command.learnersRole = given("--learners");
    command.passwordFile = given("--passwords");
    // Without --port the port stays 0, which leaves the choice to PGPORT and libpq's default. A
    // given port must lie within 1 to 65535, so "--port=0" and "--port=70000" are both refused.
    if (const std::string port = given("--port"); !port.empty()) {
        const std::optional<uint32_t> number = wholeNumber(port);
        if (!number || *number < 1 || *number > 65535)
            return "not a port: " + port;
        command.connection.port = static_cast<int>(*number);
    }
    // An absent mode becomes ClassConnection's own default, the same value runClassCommand
    // compares with before it warns. Any other mode must be one of SslModes, letter for letter.
    if (command.connection.sslmode.empty())
        command.connection.sslmode = ClassConnection{}.sslmode;
    else if (std::find(std::begin(SslModes), std::end(SslModes), command.connection.sslmode) == std::end(SslModes))
        return "not an sslmode: " + command.connection.sslmode;
    const std::vector<std::string>& words = read.words();
    if (words.empty())
        return "no command";
    // Taking the words after the first relies on the check above that there is at least one.
    command.command = words.front();
    command.arguments.assign(words.begin() + 1, words.end());
    // The exact number of words each command takes. runClassCommand treats whatever its branches
    // do not name as remove-learner, so a new command needs an entry here and a branch of its own
    // there.
    const std::map<std::string, size_t> wordsWanted = {
        {"init", 0}, {"add-learners", 1}, {"remove-learner", 1}, {"publish", 1}, {"unpublish", 1}};
    const auto wanted = wordsWanted.find(command.command);
    if (wanted == wordsWanted.end())
        return "unknown command " + command.command;
    // Too many words are refused as well as too few: "publish a.plv b.plv" gives "publish takes
    // one argument", and "init x" gives "init takes no argument".
    if (command.arguments.size() != wanted->second)
        return command.command + " takes " + (wanted->second ? "one argument" : "no argument");
    // Only init reads the two roles; with another command they would be dropped without a word.
    if ((!command.teacherRole.empty() || !command.learnersRole.empty()) && command.command != "init")
        return "--teacher and --learners belong to init";
    // Only init and add-learners write a password file, so the option has no meaning for the
    // others.
    if (!command.passwordFile.empty() && command.command != "init" && command.command != "add-learners")
        return command.command + " makes no passwords";
    return std::nullopt;
}

// Tries first without a password, which lets libpq use its own sources such as the password file.
// Only a failure of kind NoPassword leads to askPassword, and then just once; any other failure,
// or one of the second attempt, goes on to the caller.
std::unique_ptr<PgConnection> connect(const ClassConnection& where, const PasswordSource& askPassword)
{
    try {
        return std::make_unique<PgConnection>(where);
    } catch (const ClassError& error) {
        if (error.kind() != ClassError::Kind::NoPassword)
            throw;
    }
    return std::make_unique<PgConnection>(where, askPassword(where.user));
}

// Gives the file's bytes unchanged, line ends included, since it is opened as binary. A file that
// cannot be opened throws a ClassError, which runClassCommand turns into exit status 1.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ClassError(ClassError::Kind::Setup, path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only a lower-case ".csv" is cut off: "a/list.csv" gives "a/list-passwords.csv", while "list.txt"
// gives "list.txt-passwords.csv". The folder stays part of the name, so the passwords land beside
// the list.
std::string besideList(const std::string& list)
{
    const std::string stem = list.ends_with(".csv") ? list.substr(0, list.size() - 4) : list;
    return stem + "-passwords.csv";
}

// The class must be at this program's version before files are handed out.
void requireCurrentClass(PgConnection& server)
{
    const std::optional<int> version = class_schema::installedVersion(server);
    // An empty optional is unequal to every number, so this one test catches both a database
    // without a class and a class at another version; the message then tells the two apart.
    if (version != class_schema::Version)
        throw ClassError(ClassError::Kind::Setup, version
                                                      ? "the class is at schema version " + std::to_string(*version)
                                                            + "; run plivor-class init to bring it up to date"
                                                      : "this database holds no class; run plivor-class init first");
}

void init(PgConnection& server, const ClassCommand& command, std::ostream& out)
{
    // The default is a relative name, so the file belongs to the folder the program is run in.
    const std::string teacherFile = command.passwordFile.empty() ? "teacher-password.csv" : command.passwordFile;
    const ClassAdmin::InitOutcome outcome =
        ClassAdmin(server).init({command.teacherRole, command.learnersRole}, teacherFile);
    const std::string version = std::to_string(class_schema::Version);
    // The earlier version picks the message: the same as this program's means nothing changed,
    // another one above 0 means an upgrade, and 0 means the class was made now. The equal case
    // must be tested first, as it is above 0 too.
    if (outcome.previousVersion == class_schema::Version)
        out << "The class is at schema version " << version << " already; nothing changed.\n";
    else if (outcome.previousVersion > 0)
        out << "Brought the class from schema version " << outcome.previousVersion << " to " << version << ".\n";
    else
        out << "Made the class (schema version " << version << "): teacher " << outcome.roles.teacher
            << ", learners' group " << outcome.roles.learners << ".\n";
    if (outcome.teacher)
        out << "The teacher's password is in " << teacherFile
            << " (readable by you only); hand it over and delete the file.\n";
    if (outcome.largeObjectsOpen)
        out << "Learners can still store large objects in the database; only a superuser can stop that, in it:\n"
               "  REVOKE EXECUTE ON FUNCTION lo_create(oid), lo_creat(integer), lo_from_bytea(oid, bytea),\n"
               "    lo_import(text), lo_import(text, oid) FROM PUBLIC;\n";
}

} // namespace

// Leads from the arguments to the exit status. Help and version are answered first, then parse
// fills the command, then local files are read, and only after that is the server reached and the
// command carried out. A wrong command line returns 2; a ClassError from the later steps becomes
// one line on err and returns 1. Other exceptions are not caught here.
int runClassCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const PasswordSource& askPassword)
{
    const CommandArguments read(arguments, Options);
    // Asked before parse, which would refuse a command line that holds only --help for having no
    // command.
    if (read.has("--help")) {
        out << Help;
        return 0;
    }
    if (read.has("--version")) {
        // The version is joined to the text by the compiler, so PLIVOR_VERSION has to be a string
        // literal.
        out << "plivor-class " PLIVOR_VERSION "\n";
        return 0;
    }
    ClassCommand command;
    if (const std::optional<std::string> wrong = parse(read, command)) {
        err << "plivor-class: " << *wrong << "\nTry 'plivor-class --help' for more information.\n";
        return 2;
    }
    // Given before connecting, while no password has been sent yet. It is only a warning and the
    // run goes on; it goes to err, so that out holds nothing but results.
    if (command.connection.sslmode != ClassConnection{}.sslmode)
        err << "plivor-class: warning: --sslmode " << command.connection.sslmode
            << " does not make sure that the server is the one named; a password may reach an impostor\n";
    try {
        std::vector<Learner> learners;
        // The list is read before the connection is made, so an unreadable one ends the run before
        // a password is asked for or the server is changed.
        if (command.command == "add-learners")
            learners = readLearnerList(readFile(command.arguments[0]));
        // Filled for publish alone, under the same condition as the branch below that dereferences
        // it; the two must stay in step.
        std::optional<FileToPublish> handedOut;
        if (command.command == "publish")
            handedOut = readForPublishing(command.arguments[0]);
        const std::unique_ptr<PgConnection> server = connect(command.connection, askPassword);
        if (command.command == "init") {
            init(*server, command, out);
        } else if (command.command == "add-learners") {
            const std::string file =
                command.passwordFile.empty() ? besideList(command.arguments[0]) : command.passwordFile;
            const std::vector<IssuedPassword> issued = ClassAdmin(*server).addLearners(learners, file);
            out << "Made " << issued.size() << " learner login" << (issued.size() == 1 ? "" : "s")
                << "; the passwords are in " << file << " (readable by you only).\n";
        } else if (command.command == "publish") {
            // Checked before anything is handed out, so a class at another schema version is left
            // as it was.
            requireCurrentClass(*server);
            publish(*server, *handedOut);
            out << "Published " << handedOut->name << " (" << handedOut->title << ") with " << handedOut->voices.size()
                << " voice file" << (handedOut->voices.size() == 1 ? "" : "s") << ".\n";
        } else if (command.command == "unpublish") {
            requireCurrentClass(*server);
            // A name that was not handed out is no failure: only the message differs and the
            // status is still 0.
            out << command.arguments[0]
                << (unpublish(*server, command.arguments[0]) ? " is no longer handed out.\n"
                                                             : " was not handed out.\n");
        } else if (ClassAdmin(*server).removeLearner(command.arguments[0])) {
            // parse has let no unknown command through, so what reaches this branch is
            // remove-learner. Removing the same learner twice returns 0 both times.
            out << command.arguments[0] << " can no longer log in; their answers stay.\n";
        } else {
            out << command.arguments[0] << " had been removed already.\n";
        }
        return 0;
    } catch (const ClassError& error) {
        err << "plivor-class: " << error.what() << "\n";
        return 1;
    }
}
