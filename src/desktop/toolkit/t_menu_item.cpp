// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_menu_item.h"

#include "display_text.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

TMenuItem::TMenuItem(QWidget* menuBarOrMenu, const std::string& caption, bool hasSubmenu)
    : QObject(menuBarOrMenu), caption_(caption)
{
    const QString text = toDisplay(caption_);
    auto* bar = qobject_cast<QMenuBar*>(menuBarOrMenu);
    auto* menu = qobject_cast<QMenu*>(menuBarOrMenu);
    if (hasSubmenu) {
        submenu_ = bar ? bar->addMenu(text) : menu->addMenu(text);
        action_ = submenu_->menuAction();
        connect(submenu_, &QMenu::aboutToShow, this, &TMenuItem::triggered);
    } else {
        action_ = bar ? bar->addAction(text) : menu->addAction(text);
        connect(action_, &QAction::triggered, this, &TMenuItem::triggered);
    }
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
