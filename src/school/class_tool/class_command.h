// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "class/class_connection.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// plivor-class's command line: the connection, the command and its words.
struct ClassCommand {
    ClassConnection connection;
    std::string command;
    std::vector<std::string> arguments;
    std::string teacherRole;
    std::string learnersRole;
    std::string passwordFile;
};

// Asks for the password of this name (the terminal, or standard input).
using PasswordSource = std::function<std::string(const std::string& user)>;

// Runs plivor-class with the arguments after the program's name, read as
// data/command_arguments.h reads them: help, version (wherever they stand
// before "--"), init, add-learners, remove-learner, publish or unpublish.
// Returns the exit status: 0 done, 1 refused by the server or a file, 2 a
// wrong command line.
int runClassCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                    const PasswordSource& askPassword);
