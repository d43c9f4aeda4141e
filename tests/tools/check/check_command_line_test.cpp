// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-check's command line answers as plivor's does.
#include "check/check_command_line.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Feeds argument lists to readCheckCommandLine and compares the exit status, the file names and
// the start of both streams. An absent exit status means that the files are passed on to be
// checked; a number means that the command line has been answered already, 0 for help or version
// and 2 for a mistake.
struct Case {
    std::vector<std::string> arguments;
    std::optional<int> exitStatus;
    std::vector<std::string> files;
    std::string out; // found at the start of standard output ("" for none at all)
    std::string err; // found at the start of standard error ("" for none at all)
};

void expectStartsWith(const std::string& written, const std::string& expected)
{
    // Any string starts with the empty one, so without this case a row that expects silence would
    // pass whatever was written.
    if (expected.empty())
        EXPECT_EQ(written, "");
    else
        EXPECT_EQ(written.rfind(expected, 0), 0u) << written;
}

} // namespace

TEST(CheckCommandLine, AnswersOrPassesTheFilesOn)
{
    using Files = std::vector<std::string>;
    // Help wins over an unknown option before it: --bogus --help ends with 0, but --bogus a.plv
    // with 2. After a bare --, even --help and - are file names.
    const Case cases[] = {
        {{"a.plv", "b c.plv"}, std::nullopt, Files{"a.plv", "b c.plv"}, "", ""},
        {{"--", "--help", "-"}, std::nullopt, Files{"--help", "-"}, "", ""},
        {{"--help"}, 0, {}, "Usage: plivor-check [options] FILE...\n", ""},
        {{"a.plv", "-h"}, 0, {}, "Usage: plivor-check [options] FILE...\n", ""},
        {{"--bogus", "--help"}, 0, {}, "Usage: plivor-check [options] FILE...\n", ""},
        {{"--version"}, 0, {}, "plivor-check 2.3\n", ""},
        {{"-v"}, 0, {}, "plivor-check 2.3\n", ""},
        {{"--bogus", "a.plv"},
         2,
         {},
         "",
         "plivor-check: Unknown option 'bogus'.\nTry 'plivor-check --help' for more information.\n"},
        {{"-x=1"}, 2, {}, "", "plivor-check: Unknown option 'x=1'.\n"},
        {{"--help=all"}, 2, {}, "", "plivor-check: Unexpected value after '--help'.\n"},
        {{}, 2, {}, "", "plivor-check: no question file named\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& argument : c.arguments)
            line += argument + " ";
        // The rows have no names, so a failure is told by its arguments.
        SCOPED_TRACE(line);
        std::ostringstream out, err;
        const CheckCommandLine command = readCheckCommandLine(c.arguments, out, err);
        EXPECT_EQ(command.exitStatus, c.exitStatus);
        EXPECT_EQ(command.files, c.files);
        expectStartsWith(out.str(), c.out);
        expectStartsWith(err.str(), c.err);
    }
}

TEST(CheckCommandLine, HelpNamesBothOptionsAndTheFiles)
{
    std::ostringstream out, err;
    readCheckCommandLine({"--help"}, out, err);
    for (const char* part : {"-h, --help", "-v, --version", "FILE..."})
        EXPECT_NE(out.str().find(part), std::string::npos) << part << " in\n" << out.str();
}
