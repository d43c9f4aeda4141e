// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/t_label.h"

#include <QColor>

class Shell;

// A link: a label that lights up under the mouse pointer, shows the hand
// pointer, and when pressed (with any button) asks the desktop to open its
// own caption.
//
// Its font colour follows the mouse: aqua under the pointer, red while a
// button is down, and back to the colour it had before the pointer entered
// when the pointer leaves or a button is released elsewhere.
class TURLLabel : public TLabel {
    Q_OBJECT
public:
    TURLLabel(QWidget* parent, Shell& shell, const std::string& caption = {});

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double-click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Shell& shell_;
    // The colour before the pointer entered.
    QColor savedColor_;
};
