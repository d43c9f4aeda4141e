// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Watches every paint until one belongs to the window, then runs the action
// and goes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> action)
        : QObject(&window), window_(window), action_(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> action_;
};

} // namespace

void onFirstPaint(QWidget& window, std::function<void()> action)
{
    new FirstPaintWatch(window, std::move(action));
}

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    // Queued, the action runs once the paint has reached the screen.
    onFirstPaint(window, [&window, action = std::move(action)]() mutable {
        QMetaObject::invokeMethod(&window, std::move(action), Qt::QueuedConnection);
    });
}
