// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QWidget;

// A label for what a window has to tell, in plain text and wrapped, that the
// user can select and copy with the mouse or the keys (to hand an error on to
// the teacher, say).
QLabel* messageLabel(QWidget* parent);
