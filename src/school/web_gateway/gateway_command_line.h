// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web_gateway/gateway_settings.h"

#include <string>
#include <variant>
#include <vector>

// What plivor-web was asked to do.
struct GatewayCommand {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    GatewaySettings settings;
};

// The command line, the arguments after the program's name, read as
// data/command_arguments.h reads them: --config FILE is read first wherever
// it stands, then every --name VALUE (or --name=VALUE) over it, each name a
// setting of the file; --insecure-http and --trust-forwarded-for take no
// value but after "=" ("--insecure-http=no"). --help and --version are
// answered before any mistake. Returns the command, or why the command line
// is wrong.
std::variant<GatewayCommand, std::string> parseGatewayCommandLine(const std::vector<std::string>& arguments);

extern const char* const GatewayHelp;
