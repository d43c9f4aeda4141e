// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class ErrorSink;

// Runs an event handler; a ToolkitError (or any other exception) that escapes it
// ends the handler there, is shown in the error box, and the program goes on.
class HandlerGuard {
public:
    explicit HandlerGuard(ErrorSink& errors) : errors_(errors) {}
    void run(const std::function<void()>& handler) const;

private:
    ErrorSink& errors_;
};
