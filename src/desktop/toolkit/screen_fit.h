// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Makes a top-level window fit the free area of the primary screen (the
// screen less its panels) with its frame and title bar, and puts it in the
// middle of that area. A window larger than the area is made smaller, down to
// the least size its layout allows; one that is larger still keeps its title
// bar in view. The window manager's frame is taken from a window already on
// screen, or guessed as Qt guesses it for a dialog when none has one.
void fitWithinScreen(QWidget& window);
