#include "after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Watches every paint until one belongs to the window, then queues the action
// and goes; the action runs once that paint has reached the screen.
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
            QMetaObject::invokeMethod(&window_, std::move(action_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> action)
{
    new FirstPaintWatch(window, std::move(action));
}
