// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What assistive technology sees of a TButton: what Qt shows of a push button
// (the caption without its mnemonic '&' as the name, the description, the
// focus, enabled and default states, the Press action and its key), except
// that every Press is one click, queued to run as soon as the call returns.
// Qt's own Press starts the button's 100 ms pressed look and clicks only
// afterwards, merging a second Press within that time into the same click, so
// a screen reader or an automation tool that presses quickly would lose
// commands and read a window that has not changed yet. The click is queued
// rather than run inside the call because a button may open a modal dialog,
// which would hold up the reply the assistive technology waits for; the
// bridge hands over the next request only after this reply, so the click has
// run by then. A TLabel that acts on a click reads as a button with the same
// Press. Installed once, after the QApplication is made.
void installButtonAccessibility();
