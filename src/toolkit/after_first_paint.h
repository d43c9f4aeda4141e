#pragma once

#include <functional>

class QWidget;

// Runs action once, when the event loop is free again after the window (or
// one of its controls) was painted for the first time: work that need not
// hold up the window's first appearance.
void afterFirstPaint(QWidget& window, std::function<void()> action);
