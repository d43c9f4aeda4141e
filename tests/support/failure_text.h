// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/program_error.h"

#include <functional>
#include <string>

// What the operation throws as a ToolkitError, or "" when it does not.
inline std::string failureOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const ToolkitError& error) {
        return error.what();
    }
    return {};
}
