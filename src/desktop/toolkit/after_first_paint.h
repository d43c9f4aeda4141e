// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Runs action once, the moment the window (or one of its controls) is first
// painted, before that paint is drawn.
void onFirstPaint(QWidget& window, std::function<void()> action);

// Runs action once, when the event loop is free again after the window was
// first painted: work that need not hold up the window's first appearance.
void afterFirstPaint(QWidget& window, std::function<void()> action);
