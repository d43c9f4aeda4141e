// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule by which the tools read their command lines.
#include "data/command_arguments.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Kind = CommandLineMistake::Kind;
using Words = std::vector<std::string>;

// The arguments as a command line shows them, for a failure's message.
std::string commandLine(const Words& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += argument + " ";
    return line;
}

// Each entry holds the long name, the short name and whether a value follows. "--append" has no
// short name, and neither it nor "--help" takes a value.
const std::vector<CommandOption> Options = {
    {"--output", "-o", true},
    {"--append"},
    {"--help", "-h"},
};

// Reads each command line against Options and compares everything the reader offers: the plain
// words, the value, the switches and the mistake. A mistake does not stop the reading, so rows
// with one still state the words and switches found.
TEST(CommandArguments, OneRuleForOptionsValuesAndWords)
{
    // The defaults let a row end after its last unusual field; a row without a mistake expects
    // none.
    struct Case {
        Words arguments;
        Words words;
        std::optional<std::string> output;
        bool append = false;
        bool help = false;
        std::optional<CommandLineMistake> mistake = {};
    };
    // A value starts after the first "=", so "--output=x=y" gives "x=y", and the last of several
    // values wins. "-o" takes the next argument even if it looks like an option: "-o --help" sets
    // the output to "--help" and asks for no help. The first "--" is dropped and everything after
    // it is a word, a second "--" included.
    const Case cases[] = {
        {{}, {}, std::nullopt},
        {{"a", "-o", "x", "b"}, {"a", "b"}, "x"},
        {{"--output", "x", "a"}, {"a"}, "x"},
        {{"--output=x=y", "a"}, {"a"}, "x=y"},
        {{"--output="}, {}, ""},
        {{"-o", "x", "--output", "y"}, {}, "y"},
        {{"--append", "a", "--append"}, {"a"}, std::nullopt, true},
        {{"-"}, {"-"}, std::nullopt},
        {{"--", "-o", "--help", "--", "-"}, {"-o", "--help", "--", "-"}, std::nullopt},
        {{"a", "--", "b"}, {"a", "b"}, std::nullopt},
        {{"-o", "--help"}, {}, "--help"},
        {{"--bogus", "a"}, {"a"}, std::nullopt, false, false, CommandLineMistake{Kind::UnknownOption, "--bogus"}},
        {{"--bogus=1"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::UnknownOption, "--bogus"}},
        {{"-x"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::UnknownOption, "-x"}},
        {{"-ho"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::UnknownOption, "-ho"}},
        {{"-o=x"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::UnknownOption, "-o=x"}},
        {{"a", "-o"}, {"a"}, std::nullopt, false, false, CommandLineMistake{Kind::MissingValue, "-o"}},
        {{"--output"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::MissingValue, "--output"}},
        {{"--append=yes"}, {}, std::nullopt, false, false, CommandLineMistake{Kind::UnwantedValue, "--append"}},
        {{"--bogus", "--help", "-y"},
         {},
         std::nullopt,
         false,
         true,
         CommandLineMistake{Kind::UnknownOption, "--bogus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(commandLine(c.arguments));
        const CommandArguments read(c.arguments, Options);
        EXPECT_EQ(read.words(), c.words);
        EXPECT_EQ(read.value("--output"), c.output);
        // An empty value still counts as given: after "--output=" the option is present with the
        // value "".
        EXPECT_EQ(read.has("--output"), c.output.has_value());
        EXPECT_EQ(read.has("--append"), c.append);
        EXPECT_EQ(read.has("--help"), c.help);
        // Only the first mistake is kept: "--bogus --help -y" reports "--bogus", though "--help"
        // is still seen.
        EXPECT_EQ(read.mistake(), c.mistake);
    }
}

// Such a switch never takes the next argument, so in "--colour no" the "no" stays a word. Presence
// and value are therefore checked apart: a bare "--colour" is given but has no value.
TEST(CommandArguments, ASwitchTakesAValueAfterEqualsAlone)
{
    const std::vector<CommandOption> options = {{.name = "--colour", .valueAfterEquals = true},
                                                {"--output", "-o", true}};
    struct Case {
        Words arguments;
        bool given;
        std::optional<std::string> value;
        Words words = {};
        std::optional<CommandLineMistake> mistake = {};
    };
    // The last use decides here too: "--colour=no --colour" ends without a value, because the bare
    // switch clears the earlier one.
    const Case cases[] = {
        {{}, false, std::nullopt},
        {{"--colour"}, true, std::nullopt},
        {{"--colour=no"}, true, "no"},
        {{"--colour="}, true, ""},
        {{"--colour=no", "--colour"}, true, std::nullopt},
        {{"--colour", "no"}, true, std::nullopt, {"no"}},
        {{"--colour", "-o", "x"}, true, std::nullopt},
        {{"--", "--colour=no"}, false, std::nullopt, {"--colour=no"}},
        {{"--colours=no"}, false, std::nullopt, {}, CommandLineMistake{Kind::UnknownOption, "--colours"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(commandLine(c.arguments));
        const CommandArguments read(c.arguments, options);
        EXPECT_EQ(read.has("--colour"), c.given);
        EXPECT_EQ(read.value("--colour"), c.value);
        EXPECT_EQ(read.words(), c.words);
        EXPECT_EQ(read.mistake(), c.mistake);
    }
}

// Options are asked for by their declared long names. A misspelt name and the short "-o" both
// throw logic_error instead of answering "not given", which would hide a slip in the tool's own
// code.
TEST(CommandArguments, AnOptionTheToolNeverDeclaredIsAFaultOfTheTool)
{
    const CommandArguments read(Words{"--output=x"}, Options);
    EXPECT_THROW(read.has("--ouptut"), std::logic_error);
    EXPECT_THROW(read.value("-o"), std::logic_error) << "asked for by its long name";
}

TEST(CommandArguments, MistakesInEnglish)
{
    // The message names the option in the form stored in the mistake, so a short "-o" is not
    // turned into its long name.
    EXPECT_EQ(englishMistake({Kind::UnknownOption, "--colour"}), "unknown option --colour");
    EXPECT_EQ(englishMistake({Kind::MissingValue, "-o"}), "-o needs a value");
    EXPECT_EQ(englishMistake({Kind::UnwantedValue, "--help"}), "--help takes no value");
}

TEST(CommandArguments, WholeNumbersInDigitsAlone)
{
    // An empty pair of braces means no number. 4294967295 is the largest uint32_t, and one more is
    // refused rather than wrapped to 0. Leading zeros do not change the base: "007" is 7. Signs,
    // spaces, exponents and hexadecimal are refused.
    const std::pair<std::string, std::optional<uint32_t>> cases[] = {
        {"0", 0},           {"8080", 8080}, {"007", 7},  {"4294967295", 4294967295u},
        {"4294967296", {}}, {"", {}},       {"-1", {}},  {"+1", {}},
        {" 1", {}},         {"1 ", {}},     {"1e3", {}}, {"0x10", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(wholeNumber(text), number) << '"' << text << '"';
}

TEST(CommandArguments, MainsArgumentsAfterTheProgramsName)
{
    // Writable arrays are used because main's argv points to plain char, which a string literal
    // may not be passed as. The closing null mirrors the argv that main receives.
    char name[] = "plivor-check", first[] = "a.plv", second[] = "--";
    char* argv[] = {name, first, second, nullptr};
    EXPECT_EQ(argumentsAfterProgramName(3, argv), (Words{"a.plv", "--"}));
    EXPECT_EQ(argumentsAfterProgramName(1, argv), Words{});
    // With a count of 0 there is no name to skip, so skipping one blindly would start past the end
    // of the arguments.
    EXPECT_EQ(argumentsAfterProgramName(0, argv), Words{}) << "a program may be started without even its name";
}

} // namespace
