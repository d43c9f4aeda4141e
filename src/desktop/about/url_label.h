// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/t_label.h"

#include <QColor>

class Shell;

// A link: a label that lights up under the mouse pointer, shows the hand
// pointer, and when pressed (with any button) asks the desktop to open its
// own caption, if it is Executable.
//
// Its font colour follows the mouse while HotTrack is on: HotColor under the
// pointer, PushedColor while a button is down, and back to the colour it had
// before the pointer entered (SavedColor) when the pointer leaves or a button
// is released elsewhere.
class TURLLabel : public TLabel {
    Q_OBJECT
public:
    TURLLabel(QWidget* parent, Shell& shell, const std::string& caption = {});

    bool Executable() const { return executable_; }
    void setExecutable(bool executable) { executable_ = executable; }

    bool HotTrack() const { return hotTrack_; }
    void setHotTrack(bool hotTrack);

    QColor SavedColor() const { return savedColor_; }

    QColor HotColor() const { return hotColor_; }
    void setHotColor(const QColor& colour);

    QColor PushedColor() const { return pushedColor_; }
    void setPushedColor(const QColor& colour);

    // The label's cursor, by its index in the program's cursor table.
    int Cursor() const { return cursorIndex_; }
    void setCursorIndex(int index);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double-click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Shell& shell_;
    bool executable_ = false;
    bool hotTrack_ = true;
    QColor savedColor_;
    QColor hotColor_;
    QColor pushedColor_;
    int cursorIndex_ = 0;
};
