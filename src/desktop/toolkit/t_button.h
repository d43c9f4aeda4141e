// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

// A push button, flat speed button or picture button whose caption is kept as
// code page 932 bytes. The window binds onClick; a user's click runs it through
// the window's error guard, a click from code (performClick) runs the same
// handler directly, so an error ends the calling handler as well.
class TButton : public QPushButton {
    Q_OBJECT
public:
    enum class Kind { Push, Speed };

    TButton(QWidget* parent, Kind kind, const std::string& caption = {});

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    QColor fontColour() const;
    void setFontColour(const QColor& colour);
    void setFontPoints(int points);

    std::function<void()> onClick;
    void performClick();

private:
    std::string caption_;
};
