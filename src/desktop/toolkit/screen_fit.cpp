// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// What the window manager adds around a window's own area.
QSize frameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

// The frame of this window once it is on screen, else that of another one.
QSize expectedFrame(const QWidget& window)
{
    if (window.isVisible())
        return frameOf(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &window && other->isVisible() && frameOf(*other).height() > 0)
            return frameOf(*other);
    // Before any window is on screen its frame is not known.
    return {10, 40};
}

} // namespace

void fitWithinScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window never sized takes its layout's size when shown: take it now.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize frame = expectedFrame(window);
    const QSize room = area.size() - frame;
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));

    QRect placed(QPoint(), window.size() + frame);
    placed.moveCenter(area.center());
    window.move(std::max(placed.left(), area.left()), std::max(placed.top(), area.top()));
}
