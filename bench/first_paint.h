// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// For the start-up probes: when the window (or anything in it) is first
// painted, prints that moment on standard output, as nanoseconds of the
// system's monotonic clock, and ends the application's message loop. The run
// ends with exit code 3 when no paint comes within ten seconds.
void reportFirstPaint(QWidget& window);
