// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-check FILE...: lists the records of question files that no answer can
// ever match, for checking many files at once.
#include "check_command_line.h"
#include "check_files.h"
#include "data/command_arguments.h"

#include <iostream>

int main(int argc, char** argv)
{
    const CheckCommandLine command = readCheckCommandLine(argumentsAfterProgramName(argc, argv), std::cout, std::cerr);
    if (command.exitStatus)
        return *command.exitStatus;
    return checkQuestionFiles(command.files, std::cout, std::cerr);
}
