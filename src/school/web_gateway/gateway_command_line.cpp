// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_command_line.h"

#include "data/command_arguments.h"

#include <optional>

// Holds the help text and turns the program's arguments into a GatewayCommand. The accepted
// options are built from settingNames, and their values go through applySetting, so the command
// line and the settings file share names and value rules. The help text is written by hand and has
// to follow changes to the settings. Parsing settles help and version first, then mistakes, then
// the settings file, and last the options that override it.
const char* const GatewayHelp = R"(Usage: plivor-web [--config FILE] [OPTIONS]

Serves the PLIVOR drill page to learners' browsers over HTTPS, and a JSON API
through which each learner logs in to the class's PostgreSQL server with the
login and password that plivor-class add-learners made. The gateway connects
as that learner, so the server's rules decide what each one may see and send;
it has no database rights of its own.

Options (each also a setting of the file, as "name = value"):
  --config FILE                    read the settings from FILE first
  --listen ADDRESS                 address to listen on (default 127.0.0.1)
  --port PORT                      port (default 8443)
  --certificate FILE               the school's certificate chain (PEM)
  --key FILE                       its private key (PEM)
  --insecure-http                  plain HTTP on a loopback address, behind a
                                   web server that speaks HTTPS to browsers
  --page FOLDER                    the built page (default: share/plivor/web
                                   beside the program's bin/ folder)
  --origin URL                     the address browsers use, e.g.
                                   https://drill.school.example (default:
                                   https:// and the request's Host)
  --trust-forwarded-for            take the client's address from
                                   X-Forwarded-For on requests from loopback
  --database-host HOST             the class's server, or its socket folder
  --database-port PORT             its port (default 5432)
  --database-name NAME             the class's database
  --database-sslmode MODE          disable, allow, prefer, require, verify-ca,
                                   verify-full (default verify-full)
  --database-root-certificate FILE the authority that signed the server's
                                   certificate (PEM)
  --idle-minutes N                 a session unused this long ends (default 30)
  --max-body-kib N                 largest request body (default 256)
  --requests-per-minute N          per session (default 600)
  --logins-per-minute N            per client address (default 20)
  --threads N                      connections served at once (default 64)
  --help                           show this help and exit
  --version                        show the version and exit

A log line per request goes to standard error: time, method, path, status and
the learner's login once logged in; never a password, token or request body.

Exit status: 0 stopped by SIGTERM or SIGINT, 1 cannot start, 2 a wrong command line.
)";

namespace {

// The settings that are switches: named alone, they mean yes; "=no" turns one off.
bool isSwitch(const std::string& setting)
{
    // A new yes-or-no setting must be named here to work without a value; otherwise its option
    // demands one. A setting named here must accept "yes", the value parseGatewayCommandLine gives
    // it when it stands alone.
    return setting == "insecure-http" || setting == "trust-forwarded-for";
}

// Every setting as an option of its name, and the options of the command line alone.
std::vector<CommandOption> gatewayOptions()
{
    std::vector<CommandOption> options = {{"--config", "", true}, {"--help"}, {"--version"}};
    // The last two fields are opposites: "--port" gets true and false and needs a value,
    // "--insecure-http" gets false and true and may stand alone.
    for (const std::string& setting : settingNames())
        options.push_back({"--" + setting, "", !isSwitch(setting), isSwitch(setting)});
    return options;
}

} // namespace

std::variant<GatewayCommand, std::string> parseGatewayCommandLine(const std::vector<std::string>& arguments)
{
    const CommandArguments read(arguments, gatewayOptions());
    GatewayCommand command;
    // Returns before the settings file is opened, so help works even with a broken file. With both
    // options given, help wins.
    if (read.has("--help") || read.has("--version")) {
        command.action = read.has("--help") ? GatewayCommand::Action::Help : GatewayCommand::Action::Version;
        return command;
    }
    // No value is read from the arguments until they are known to be well formed.
    if (read.mistake())
        return englishMistake(*read.mistake());
    if (!read.words().empty())
        return "plivor-web takes no arguments but options: " + read.words().front();
    // Must come before the loop below: with "port = 9000" in the file and "--port 8443" given, the
    // later call to applySetting leaves 8443.
    if (const std::optional<std::string> config = read.value("--config"))
        if (const std::optional<std::string> refused = readSettingsFile(command.settings, *config))
            return *refused;
    // Runs in the order of settingNames, not of the command line, so of two bad values the one
    // whose name sorts first is reported.
    for (const std::string& setting : settingNames()) {
        const std::string option = "--" + setting;
        // An option not given is skipped, which leaves the file's value or the default in place.
        if (!read.has(option))
            continue;
        // A switch alone has no value and becomes "yes"; "--insecure-http=no" passes "no". The
        // refusal already starts with the setting's name, so two dashes in front turn "port: ..."
        // into "--port: ...".
        if (const std::optional<std::string> refused =
                applySetting(command.settings, setting, read.value(option).value_or("yes")))
            return "--" + *refused;
    }
    return command;
}
