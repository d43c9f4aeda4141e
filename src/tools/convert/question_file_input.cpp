// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_file_input.h"

#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"

#include <filesystem>

std::optional<QuestionFileInput> readQuestionFileInput(const std::string& path, std::ostream& err)
{
    LineList file;
    try {
        file.loadFromFile(path);
    } catch (const ToolkitError& error) {
        err << error.what() << '\n';
        return std::nullopt;
    }
    QuestionFileInput input;
    input.title = file.empty() ? std::string() : cp932::toUtf8(file.get(0));
    if (input.title.empty())
        input.title = fileStem(path);
    // Takes the whole file, title line included.
    input.exercises = authoring::readExercises(file);
    return input;
}

void reportFaults(const std::string& path, const std::vector<authoring::ExerciseFault>& faults, std::ostream& err)
{
    // The number stands where compilers put a line number, but it counts records.
    for (const authoring::ExerciseFault& fault : faults)
        err << path << ':' << fault.number << ": " << fault.reason << '\n';
}

std::string fileStem(const std::string& path)
{
    // Only the last extension goes: "lists/unit1.v2.plv" gives "unit1.v2".
    return std::filesystem::path(path).stem().string();
}
