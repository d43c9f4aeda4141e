// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_command_line.h"

#include "data/command_arguments.h"

namespace {

const char* const Help = R"(Usage: plivor-check [options] FILE...
PLIVOR: lists the records of question files that no answer can match, and voices that cannot be played

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --             End of the options: what follows is a FILE.

Arguments:
  FILE...        question files (.plv) to check
)";

// Each entry gives the long name, which has() is asked for below, and then the short one. Neither
// option takes a value, so wording() has no missing value to put into words.
const std::vector<CommandOption> Options = {{"--help", "-h"}, {"--version", "-v"}};

CheckCommandLine usageError(std::ostream& err, const std::string& message)
{
    err << "plivor-check: " << message << "\nTry 'plivor-check --help' for more information.\n";
    // Status 2 with no files makes main end before any file is checked.
    return CheckCommandLine{2, {}};
}

// As plivor's own command line words it (no option of plivor-check takes a value).
std::string wording(const CommandLineMistake& mistake)
{
    if (mistake.kind == CommandLineMistake::Kind::UnwantedValue)
        return "Unexpected value after '" + mistake.option + "'.";
    // The dashes are cut off before quoting: "--foo" is reported as 'foo' and "-x" as 'x'.
    return "Unknown option '" + mistake.option.substr(mistake.option.starts_with("--") ? 2 : 1) + "'.";
}

} // namespace

CheckCommandLine readCheckCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    const CommandArguments read(arguments, Options);
    // Help and version are answered before a mistake is looked at, so "--help --foo" still prints
    // the help with status 0.
    if (read.has("--help")) {
        out << Help;
        return CheckCommandLine{0, {}};
    }
    if (read.has("--version")) {
        out << "plivor-check " PLIVOR_VERSION "\n";
        return CheckCommandLine{0, {}};
    }
    if (read.mistake())
        return usageError(err, wording(*read.mistake()));
    if (read.words().empty())
        return usageError(err, "no question file named");
    // The empty status tells main to go on and check the files.
    return CheckCommandLine{std::nullopt, read.words()};
}
