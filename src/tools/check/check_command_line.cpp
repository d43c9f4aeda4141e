// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_command_line.h"

namespace {

const char* const Help = R"(Usage: plivor-check [options] FILE...
PLIVOR: lists the records of question files that no answer can match, and voices that cannot be played

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.

Arguments:
  FILE...        question files (.plv) to check
)";

CheckCommandLine usageError(std::ostream& err, const std::string& message)
{
    err << "plivor-check: " << message << "\nTry 'plivor-check --help' for more information.\n";
    return CheckCommandLine{2, {}};
}

} // namespace

CheckCommandLine readCheckCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    CheckCommandLine command;
    bool optionsEnded = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
            command.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "-h" || argument == "--help") {
            out << Help;
            return CheckCommandLine{0, {}};
        } else if (argument == "-v" || argument == "--version") {
            out << "plivor-check " PLIVOR_VERSION "\n";
            return CheckCommandLine{0, {}};
        } else {
            const size_t dashes = argument.starts_with("--") ? 2 : 1;
            return usageError(err, "Unknown option '" + argument.substr(dashes) + "'.");
        }
    }
    if (command.files.empty())
        return usageError(err, "no question file named");
    return command;
}
