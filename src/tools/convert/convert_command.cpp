// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_command.h"

#include "convert_options.h"
#include "convert_steps.h"

#include <charconv>
#include <optional>

namespace {

constexpr const char* kUsage = R"(Usage: plivor-convert import [--append] [--title TEXT] [--seed N] -o FILE.plv LIST...
       plivor-convert worksheet [--title TEXT] -o OUT.pdf FILE.plv
       plivor-convert moodle [--category NAME] -o OUT.xml FILE.plv
       plivor-convert --help | --version
)";

constexpr const char* kHelp = R"(
Makes PLIVOR question files from lists of sentence pairs, and printed worksheets
and Moodle questions from question files.

Commands:
  import     read lists of Japanese<TAB>English lines (or CSV with quotes; an
             optional third column gives the opening words, a fourth the voice
             file's name) in UTF-8 or Shift-JIS, cut each English sentence into
             pieces and write the records to a question file
  worksheet  write an A4 PDF worksheet of a question file, with its answer key
  moodle     write Moodle XML, one ordering question per record, voices embedded

Options:
  -o, --output FILE  the file to write (required)
  --append           import: add the records to an existing question file
  --title TEXT       import: the title of a new question file (default: the
                     list's name); worksheet: the heading (default: the
                     question file's title)
  --category NAME    moodle: the question category (default: the question
                     file's title)
  --seed N           import: shuffle the pieces the same way every time
  -h, --help         show this help and exit
  -v, --version      show the version and exit

Every refused line or record is reported on standard error as FILE:LINE: reason.
Exit status: 0 all done; 1 written, but some lines or records were refused;
2 nothing written.
)";

struct UsageError {
    std::string message;
};

std::string valueOf(const std::vector<std::string>& arguments, size_t& i)
{
    if (i + 1 >= arguments.size())
        throw UsageError{"option " + arguments[i] + " needs a value"};
    return arguments[++i];
}

ConvertOptions parsed(const std::vector<std::string>& arguments)
{
    ConvertOptions options;
    options.command = arguments.front();
    if (options.command != "import" && options.command != "worksheet" && options.command != "moodle")
        throw UsageError{"unknown command '" + options.command + "'"};
    const auto onlyFor = [&](const std::string& option, const std::string& command) {
        if (options.command != command)
            throw UsageError{"option " + option + " is for the " + command + " command"};
    };
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-o" || argument == "--output") {
            options.output = valueOf(arguments, i);
        } else if (argument == "--append") {
            onlyFor(argument, "import");
            options.append = true;
        } else if (argument == "--title") {
            if (options.command == "moodle")
                throw UsageError{"option --title is for the import and worksheet commands"};
            options.title = valueOf(arguments, i);
        } else if (argument == "--category") {
            onlyFor(argument, "moodle");
            options.category = valueOf(arguments, i);
        } else if (argument == "--seed") {
            onlyFor(argument, "import");
            const std::string value = valueOf(arguments, i);
            uint32_t seed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (error != std::errc() || end != value.data() + value.size())
                throw UsageError{"--seed needs a whole number, not '" + value + "'"};
            options.seed = seed;
        } else if (argument.size() > 1 && argument.front() == '-') {
            throw UsageError{"unknown option " + argument};
        } else {
            options.inputs.push_back(argument);
        }
    }
    if (options.output.empty())
        throw UsageError{"the file to write is missing (-o FILE)"};
    if (options.inputs.empty())
        throw UsageError{options.command == "import" ? "no list named" : "no question file named"};
    if (options.command != "import" && options.inputs.size() > 1)
        throw UsageError{"one question file at a time"};
    if (options.append && options.title)
        throw UsageError{"--title names a new question file; --append keeps the file's own title"};
    return options;
}

} // namespace

int runConvert(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (!arguments.empty() && (arguments[0] == "-h" || arguments[0] == "--help")) {
        out << kUsage << kHelp;
        return 0;
    }
    if (!arguments.empty() && (arguments[0] == "-v" || arguments[0] == "--version")) {
        out << "plivor-convert " PLIVOR_VERSION "\n";
        return 0;
    }
    try {
        if (arguments.empty())
            throw UsageError{"a command is missing"};
        const ConvertOptions options = parsed(arguments);
        if (options.command == "import")
            return importLists(options, out, err);
        if (options.command == "worksheet")
            return writeWorksheet(options, out, err);
        return writeMoodleQuestions(options, out, err);
    } catch (const UsageError& error) {
        err << "plivor-convert: " << error.message << "\n"
            << kUsage << "Try 'plivor-convert --help' for more information.\n";
        return 2;
    }
}
