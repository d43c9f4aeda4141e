// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Runs the work on a thread of its own while the GUI thread goes on handling
// events (repaints, a progress dialog's cancel button), and returns when the
// work has ended. An exception the work throws is thrown here again.
//
// The caller must keep the events it handles meanwhile from starting the same
// work again: a window-modal progress dialog, or work short enough to wait for.
void workOffGuiThread(const std::function<void()>& work);
