// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>

class QAction;
class QMenu;
class QWidget;

// A menu item with a code page 932 caption ("&" marks the access key), an
// optional check mark and a click handler. An item that has a submenu runs its
// handler each time the submenu opens.
class TMenuItem : public QObject {
    Q_OBJECT
public:
    // An item in a menu bar or a menu; parentMenu is null for the bar.
    TMenuItem(QWidget* menuBarOrMenu, const std::string& caption, bool hasSubmenu);

    const std::string& caption() const { return caption_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked);

    QAction* action() const { return action_; }
    QMenu* submenu() const { return submenu_; }

    std::function<void()> onClick;
    void performClick();

signals:
    void triggered();

private:
    std::string caption_;
    QAction* action_ = nullptr;
    QMenu* submenu_ = nullptr;
    bool checked_ = false;
};
