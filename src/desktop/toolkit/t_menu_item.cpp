// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_menu_item.h"

#include "display_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Joins a QAction, and a QMenu where there is a submenu, to a tree of items that can exist before
// their menus do. Items made under another TMenuItem wait in its items_ until fill places them in
// creation order, when the submenu opens or fillSubmenus walks the tree. Choosing a plain item or
// opening a submenu emits triggered; performClick calls onClick directly.
TMenuItem::TMenuItem(QWidget* menuBarOrMenu, const std::string& caption, bool hasSubmenu)
    : QObject(menuBarOrMenu), caption_(caption), hasSubmenu_(hasSubmenu)
{
    const QString text = toDisplay(caption_);
    auto* bar = qobject_cast<QMenuBar*>(menuBarOrMenu);
    auto* menu = qobject_cast<QMenu*>(menuBarOrMenu);
    if (hasSubmenu) {
        submenu_ = bar ? bar->addMenu(text) : menu->addMenu(text);
        action_ = submenu_->menuAction();
        watchSubmenu();
    } else {
        action_ = bar ? bar->addAction(text) : menu->addAction(text);
        connect(action_, &QAction::triggered, this, &TMenuItem::triggered);
    }
}

TMenuItem::TMenuItem(TMenuItem& menu, const std::string& caption, bool hasSubmenu)
    : QObject(&menu), caption_(caption), action_(new QAction(toDisplay(caption_), this)), hasSubmenu_(hasSubmenu)
{
    if (!hasSubmenu)
        connect(action_, &QAction::triggered, this, &TMenuItem::triggered);
    menu.items_.push_back(this);
    // A submenu filled already takes its new item at once.
    if (menu.filled_)
        menu.fill();
}

void TMenuItem::watchSubmenu()
{
    // Filled first, so that the handler finds its items in place.
    connect(submenu_, &QMenu::aboutToShow, this, &TMenuItem::fill);
    connect(submenu_, &QMenu::aboutToShow, this, &TMenuItem::triggered);
}

void TMenuItem::placeIn(QMenu& menu)
{
    if (hasSubmenu_) {
        submenu_ = new QMenu(action_->text(), &menu);
        // The item's own action stands for its submenu, as the one
        // QMenu::addMenu makes would.
        action_->setMenu(submenu_);
        watchSubmenu();
    }
    menu.addAction(action_);
}

void TMenuItem::fill()
{
    // placed_ carries over between calls: with three items placed and a fourth added, only the
    // fourth goes in.
    for (; placed_ < items_.size(); ++placed_)
        items_[placed_]->placeIn(*submenu_);
    filled_ = true;
}

void TMenuItem::fillSubmenus()
{
    if (!submenu_)
        return;
    // Filling comes first because placeIn creates the children's submenus; without them the calls
    // below would return at once.
    fill();
    for (TMenuItem* item : items_)
        item->fillSubmenus();
}

void TMenuItem::setChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

void TMenuItem::performClick()
{
    if (onClick)
        onClick();
}
