// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

// Sorts a command line in one pass into options given, plain words and the first mistake, and
// answers questions about them afterwards. The constructor looks an option up through written, by
// long or short name, and stores it under its long name; has and value therefore find it however
// it was typed. They go through declared, which throws for a name the tool did not list. A mistake
// is noted and the loop goes on, so later arguments still count.
CommandArguments::CommandArguments(std::span<const std::string> arguments, std::vector<CommandOption> options)
    : options_(std::move(options))
{
    using Kind = CommandLineMistake::Kind;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            words_.insert(words_.end(), arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
            return;
        }
        // An empty argument is a word too, just like "-".
        if (argument.size() < 2 || argument.front() != '-') {
            words_.push_back(argument);
            continue;
        }
        // Only the long form is split, at its first "=": "--output=a=b" gives the value "a=b",
        // while "-o=x" is looked up whole.
        const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
        const std::string name = argument.substr(0, equals);
        // The order of the cases below matters: the "=" forms are settled before the next argument
        // may be taken. That next argument is taken as it stands, so "--output --help" makes
        // "--help" the value.
        const CommandOption* option = written(name);
        if (!option)
            note(Kind::UnknownOption, name);
        else if (equals != std::string::npos && !option->takesValue && !option->valueAfterEquals)
            note(Kind::UnwantedValue, name);
        else if (equals != std::string::npos)
            given_.emplace_back(option->name, argument.substr(equals + 1));
        else if (!option->takesValue)
            given_.emplace_back(option->name, std::nullopt);
        else if (i + 1 < arguments.size())
            given_.emplace_back(option->name, arguments[++i]);
        else
            note(Kind::MissingValue, name);
    }
}

bool CommandArguments::has(std::string_view name) const
{
    const std::string& known = declared(name).name;
    return std::any_of(given_.begin(), given_.end(), [&](const auto& given) { return given.first == known; });
}

std::optional<std::string> CommandArguments::value(std::string_view name) const
{
    const std::string& known = declared(name).name;
    const auto last =
        std::find_if(given_.rbegin(), given_.rend(), [&](const auto& given) { return given.first == known; });
    // The search ran from the back, so the last use decides even when it had no value:
    // "--insecure-http=no --insecure-http" gives nothing here, while has is still true.
    if (last == given_.rend())
        return std::nullopt;
    return last->second;
}

const CommandOption* CommandArguments::written(std::string_view argument) const
{
    const auto found = std::find_if(options_.begin(), options_.end(), [&](const CommandOption& option) {
        return option.name == argument || (!option.shortName.empty() && option.shortName == argument);
    });
    // The pointer leads into options_, so it holds only while that vector is unchanged.
    return found == options_.end() ? nullptr : &*found;
}

const CommandOption& CommandArguments::declared(std::string_view name) const
{
    const auto found = std::find_if(options_.begin(), options_.end(),
                                    [&](const CommandOption& option) { return option.name == name; });
    if (found == options_.end())
        throw std::logic_error("no option " + std::string(name) + " was declared");
    return *found;
}

void CommandArguments::note(CommandLineMistake::Kind kind, std::string option)
{
    if (!mistake_)
        mistake_ = CommandLineMistake{kind, std::move(option)};
}

std::string englishMistake(const CommandLineMistake& mistake)
{
    switch (mistake.kind) {
    case CommandLineMistake::Kind::UnknownOption:
        return "unknown option " + mistake.option;
    case CommandLineMistake::Kind::MissingValue:
        return mistake.option + " needs a value";
    case CommandLineMistake::Kind::UnwantedValue:
        break;
    }
    return mistake.option + " takes no value";
}

std::optional<uint32_t> wholeNumber(std::string_view text)
{
    uint32_t number = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that is no digit, so "1e3" ends before the end of
    // the text; 4294967296 does not fit in 32 bits and comes back as an error.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

std::vector<std::string> argumentsAfterProgramName(int argc, char** argv)
{
    // With argc at 0 the range would begin after its end, hence the test.
    return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : std::vector<std::string>();
}
