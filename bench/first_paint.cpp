// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint.h"

#include "toolkit/after_first_paint.h"

#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>

// Hooks the window's first paint to a callback that prints the time and quits, with a timer as the
// fallback; both need the caller to run the event loop afterwards.
void reportFirstPaint(QWidget& window)
{
    onFirstPaint(window, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
}
