// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology sees of a TButton: what Qt shows of a push button
// (the caption without its mnemonic '&' as the name, the description, the
// focus, enabled and default states, the Press action and its key), except
// that Press clicks the button before it returns. Qt's own Press only starts
// the button's 100 ms pressed look and clicks afterwards, merging a second
// Press within that time into the same click, so a screen reader or an
// automation tool that presses quickly would lose commands and read a window
// that has not changed yet. Installed once, after the QApplication is made.
void installButtonAccessibility();
