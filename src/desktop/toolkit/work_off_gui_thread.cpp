// SPDX-License-Identifier: GPL-3.0-or-later
#include "work_off_gui_thread.h"

#include <QEventLoop>
#include <exception>
#include <thread>

void workOffGuiThread(const std::function<void()>& work)
{
    QEventLoop events;
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued, so that it ends the loop even when it comes before the loop runs.
        QMetaObject::invokeMethod(&events, &QEventLoop::quit, Qt::QueuedConnection);
    });
    events.exec();
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
}
