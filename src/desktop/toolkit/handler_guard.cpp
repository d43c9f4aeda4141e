// SPDX-License-Identifier: GPL-3.0-or-later
#include "handler_guard.h"

#include "data/program_error.h"
#include "platform.h"

#include <QString>
#include <new>

// Runs a handler and turns an exception caught from it into a message for the error sink.
void HandlerGuard::run(const std::function<void()>& handler) const
{
    try {
        handler();
    } catch (const ToolkitError& error) {
        errors_.showError(QString::fromStdString(error.what()));
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this clause must come first for its own text
        // to show.
        errors_.showError(QStringLiteral("メモリが足りません"));
    } catch (const std::exception& error) {
        errors_.showError(QString::fromStdString(error.what()));
    }
}
