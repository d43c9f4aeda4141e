// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The command line of the program's tools (plivor-check, plivor-convert,
// plivor-class, plivor-web), read by one rule:
// - an option has a long name, "--output", and may have a short one, "-o";
//   a short name stands alone ("-hv" is no option of anyone's);
// - an option that takes a value takes it as "--output FILE",
//   "--output=FILE" or "-o FILE"; one that takes none refuses "--help=x",
//   unless it is a switch that may be given a value after "=" alone
//   ("--insecure-http" or "--insecure-http=no", never "--insecure-http no");
// - options may stand before, between and after the words;
// - "--" ends the options: every argument after it is a word, even one that
//   starts with "-"; "-" alone is a word;
// - an option given twice keeps the value given last.
// The tool says what its options are, and words a mistake in its own language.

struct CommandOption {
    std::string name; // "--output"
    std::string shortName = {}; // "-o", or empty
    bool takesValue = false;
    // For one that takes no value: whether it may still be given one after
    // "=", as a switch that the command line can also turn off.
    bool valueAfterEquals = false;
};

struct CommandLineMistake {
    enum class Kind { UnknownOption, MissingValue, UnwantedValue };
    Kind kind;
    std::string option; // as written, without its "=value": "--colour", "-x"

    bool operator==(const CommandLineMistake&) const = default;
};

class CommandArguments {
public:
    // Reads the arguments after the program's name by the tool's options.
    CommandArguments(std::span<const std::string> arguments, std::vector<CommandOption> options);

    // Whether the option, named by its long name, was given.
    bool has(std::string_view name) const;
    // The value it was given last, if it was given with one (an option that
    // takes no value, or a switch named alone, has none).
    std::optional<std::string> value(std::string_view name) const;
    // The arguments that are no option nor an option's value, in their order.
    const std::vector<std::string>& words() const { return words_; }
    // The first mistake. The arguments around it are read all the same, so
    // that a tool can still answer --help.
    const std::optional<CommandLineMistake>& mistake() const { return mistake_; }

private:
    const CommandOption* written(std::string_view argument) const;
    // The option of this long name; a name the tool never declared is a fault
    // of the tool's code, thrown as std::logic_error.
    const CommandOption& declared(std::string_view name) const;
    void note(CommandLineMistake::Kind kind, std::string option);

    std::vector<CommandOption> options_;
    std::vector<std::pair<std::string, std::optional<std::string>>> given_; // long name, value
    std::vector<std::string> words_;
    std::optional<CommandLineMistake> mistake_;
};

// The mistake in English: "unknown option --colour", "--output needs a
// value", "--help takes no value".
std::string englishMistake(const CommandLineMistake& mistake);

// A whole number written in decimal digits alone that fits in 32 bits
// ("8080", "007"); nothing for any other text ("", "-1", "+1", " 1", "1e3").
std::optional<uint32_t> wholeNumber(std::string_view text);

// The arguments main() was given, after the program's name.
std::vector<std::string> argumentsAfterProgramName(int argc, char** argv);
