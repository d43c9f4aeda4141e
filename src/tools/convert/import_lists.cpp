// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-convert import: lists of sentence pairs made into question records.
#include "convert_steps.h"

#include "authoring/list_import.h"
#include "authoring/whole_file.h"
#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "question_file_input.h"

#include <random>

namespace {

// The question file the records are added to: an existing one, whose lines
// must be whole records after the title, or a new one with its title.
LineList targetFile(const ConvertOptions& options)
{
    LineList file;
    if (options.append) {
        file.loadFromFile(options.output);
        // A whole file has 1 + 11n lines: 23 lines pass, as 22 divides by 11, while 24 are
        // refused. A title alone passes too. Appending after a broken record would shift every new
        // record against the lines it is read from.
        if (file.empty() || (file.count() - 1) % question::RecordLines != 0)
            throw ToolkitError("ファイル " + options.output
                               + " は問題ファイルとして読めません (タイトルの後が 11 行ずつの問題になっていません)");
    } else {
        // A title the user typed goes through the plain conversion; one made from the first list's
        // name uses the replacing conversion, with '_' as the substitute.
        file.append(options.title ? cp932::fromUtf8(*options.title)
                                  : cp932::fromUtf8Replacing(fileStem(options.inputs.front()), '_'));
    }
    return file;
}

} // namespace

int importLists(const ConvertOptions& options, std::ostream& out, std::ostream& err)
{
    // One generator serves all the lists, so the same seed repeats the same shuffles only for the
    // same lists in the same order. random_device is asked only when no seed was given.
    std::mt19937 generator(options.seed ? *options.seed : std::random_device{}());
    // The mask clears the top bit, so the draw fits a signed 32-bit number and is never negative:
    // 0xFFFFFFFF becomes 2147483647.
    const auto draw = [&generator] { return static_cast<int32_t>(generator() & 0x7FFFFFFF); };

    std::vector<authoring::ImportedList> lists;
    int records = 0;
    int refused = 0;
    // Every list is read before the question file is touched, so one that fails ends the command
    // with nothing written.
    for (const std::string& path : options.inputs) {
        std::string bytes;
        try {
            bytes = authoring::readWholeFile(path);
        } catch (const ToolkitError& error) {
            err << error.what() << '\n';
            return 2;
        }
        try {
            lists.push_back(authoring::importList(bytes, draw));
        } catch (const ToolkitError& error) {
            err << path << ": " << error.what() << '\n';
            return 2;
        }
        for (const authoring::ImportedLine& line : lists.back().lines) {
            // A refused line does not stop the import; it is reported and later turns the exit
            // status into 1.
            if (!line.accepted()) {
                err << path << ':' << line.line << ": " << line.refusal << '\n';
                ++refused;
            }
        }
        records += lists.back().recordCount();
    }
    // Stopping here, before the question file is loaded or saved, leaves an existing output as it
    // was.
    if (records == 0) {
        err << "plivor-convert: 問題にできる行がありません。何も書き出していません\n";
        return 2;
    }
    try {
        // Old and new records are gathered in memory and saved once, so an error in loading or
        // appending comes before any writing.
        LineList file = targetFile(options);
        for (const authoring::ImportedList& list : lists)
            authoring::appendRecords(file, list);
        file.saveToFile(options.output);
    } catch (const ToolkitError& error) {
        err << error.what() << '\n';
        return 2;
    }
    out << options.output << ": " << records << " 問を書き出しました\n";
    return refused > 0 ? 1 : 0;
}
