// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_command_line.h"

#include <optional>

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

// The settings that are switches: named alone, they mean yes.
bool isSwitch(const std::string& name)
{
    return name == "insecure-http" || name == "trust-forwarded-for";
}

struct Option {
    std::string name;
    std::optional<std::string> attached;
};

// "--name" or "--name=value"; nothing for a word that is not an option.
std::optional<Option> optionOf(const std::string& word)
{
    if (!word.starts_with("--") || word.size() == 2)
        return std::nullopt;
    const size_t equals = word.find('=');
    if (equals == std::string::npos)
        return Option{word.substr(2), std::nullopt};
    return Option{word.substr(2, equals - 2), word.substr(equals + 1)};
}

} // namespace

std::variant<GatewayCommand, std::string> parseGatewayCommandLine(const std::vector<std::string>& arguments)
{
    GatewayCommand command;
    // The options in order, with their values; --config first of all.
    std::vector<std::pair<std::string, std::string>> given;
    std::optional<std::string> config;
    for (size_t i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == "--") {
            if (i + 1 < arguments.size())
                return "plivor-web takes no arguments but options: " + arguments[i + 1];
            break;
        }
        const std::optional<Option> option = optionOf(arguments[i]);
        if (!option)
            return "plivor-web takes no arguments but options: " + arguments[i];
        if (option->name == "help" || option->name == "version") {
            command.action = option->name == "help" ? GatewayCommand::Action::Help : GatewayCommand::Action::Version;
            return command;
        }
        std::string value;
        if (option->attached)
            value = *option->attached;
        else if (isSwitch(option->name))
            value = "yes";
        else if (i + 1 < arguments.size())
            value = arguments[++i];
        else
            return "--" + option->name + " needs a value";
        if (option->name == "config")
            config = value;
        else
            given.emplace_back(option->name, value);
    }
    if (config)
        if (const std::optional<std::string> refused = readSettingsFile(command.settings, *config))
            return *refused;
    for (const auto& [name, value] : given)
        if (const std::optional<std::string> refused = applySetting(command.settings, name, value))
            return refused->starts_with("unknown setting ") ? "unknown option --" + name : "--" + *refused;
    return command;
}
