// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

class QVBoxLayout;

// The controls of a window that sit above its row of buttons, in a scroll
// area without a frame: they share the room as their layout says while the
// window is large enough, and scroll when it is made smaller. The control that
// takes the focus (by Tab or by its label's Alt key) is scrolled into view.
// The buttons go below it, always in view.
class ScrollingBody : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollingBody(QWidget* parent);

    // Where the controls go, top to bottom.
    QVBoxLayout* controls() const { return controls_; }

private:
    QVBoxLayout* controls_;
};
