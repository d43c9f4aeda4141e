// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QWidget;

// A menu item with a code page 932 caption ("&" marks the access key), an
// optional check mark and a click handler. An item that has a submenu runs its
// handler each time the submenu opens.
class TMenuItem : public QObject {
    Q_OBJECT
public:
    // An item in a menu bar or a menu, placed there at once.
    TMenuItem(QWidget* menuBarOrMenu, const std::string& caption, bool hasSubmenu);
    // An item of menu's submenu, placed there when that submenu is first
    // filled: as it first opens, or by fillSubmenus. Its action, its state
    // and its handler are there from the start; a window builds its menus so
    // that their items cost nothing before it first shows.
    TMenuItem(TMenuItem& menu, const std::string& caption, bool hasSubmenu);

    const std::string& caption() const { return caption_; }
    bool checked() const { return checked_; }
    void setChecked(bool checked);

    QAction* action() const { return action_; }
    // Null for an item of a submenu not yet filled.
    QMenu* submenu() const { return submenu_; }

    // Places every item still waiting for this item's submenu, and for theirs.
    void fillSubmenus();

    std::function<void()> onClick;
    void performClick();

signals:
    void triggered();

private:
    void watchSubmenu();
    void placeIn(QMenu& menu);
    void fill();

    std::string caption_;
    QAction* action_ = nullptr;
    QMenu* submenu_ = nullptr;
    bool hasSubmenu_ = false;
    bool checked_ = false;
    // The items made for the submenu, how many of them are in it, and
    // whether it has been filled.
    std::vector<TMenuItem*> items_;
    size_t placed_ = 0;
    bool filled_ = false;
};
