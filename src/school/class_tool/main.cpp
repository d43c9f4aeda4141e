// SPDX-License-Identifier: GPL-3.0-or-later
// plivor-class: sets up a class on the school's PostgreSQL server.
#include "class_command.h"
#include "data/command_arguments.h"

#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

// On a terminal, asked for without echo; otherwise one line of standard input.
std::string askPassword(const std::string& user)
{
    std::string password;
    if (::isatty(STDIN_FILENO)) {
        std::cerr << "Password for " << user << ": " << std::flush;
        termios saved{};
        ::tcgetattr(STDIN_FILENO, &saved);
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        std::getline(std::cin, password);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::cerr << "\n";
    } else {
        std::getline(std::cin, password);
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

} // namespace

int main(int argc, char* argv[])
{
    return runClassCommand(argumentsAfterProgramName(argc, argv), std::cout, std::cerr, askPassword);
}
