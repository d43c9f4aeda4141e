// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_form.h"

#include "display_text.h"
#include "screen_fit.h"
#include "t_button.h"
#include "t_combo_box.h"
#include "t_label.h"
#include "t_menu_item.h"

#include <QCloseEvent>
#include <QKeyEvent>

// Sets up a window around one fixed-position client widget and sends its events to handlers
// through guard_. Each bind overload joins a control to its handler, by signal for buttons, menu
// items and labels and by callback for combo boxes. Closing runs FormClose through the same guard,
// then accepts the event.
TForm::TForm(Platform& platform, const std::string& caption)
    : platform_(platform), guard_(platform.errors), client_(new QWidget(this))
{
    setCentralWidget(client_);
    setCaption(caption);
}

void TForm::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setWindowTitle(toShownText(caption_));
}

void TForm::setFixedClientSize(int width, int height)
{
    client_->setFixedSize(width, height);
    adjustSize();
    setFixedSize(sizeHint());
}

void TForm::centreOnScreen()
{
    fitWithinScreen(*this);
}

void TForm::showAndRaise()
{
    show();
    raise();
    activateWindow();
}

void TForm::bind(TButton* button, std::function<void()> handler)
{
    button->onClick = std::move(handler);
    // onClick is read at each click, so a handler assigned later takes effect. Bind a button once:
    // a second call adds a second connection, and one click would then run the newest handler
    // twice.
    connect(button, &QPushButton::clicked, this, [this, button] { guard_.run(button->onClick); });
}

void TForm::bind(TMenuItem* item, std::function<void()> handler)
{
    item->onClick = std::move(handler);
    connect(item, &TMenuItem::triggered, this, [this, item] { guard_.run(item->onClick); });
}

void TForm::bind(TLabel* label, std::function<void()> handler)
{
    connect(label, &TLabel::clicked, this, [this, h = std::move(handler)] { guard_.run(h); });
}

void TForm::bind(TComboBox* combo, std::function<void()> handler)
{
    // This replaces the combo box's single callback, so binding again drops the earlier handler.
    combo->onChange = [this, h = std::move(handler)] { guard_.run(h); };
}

void TForm::pressOnEscape(TButton* button)
{
    escapeButton_ = button;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (escapeButton_ && event->matches(QKeySequence::Cancel)) {
        escapeButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    guard_.run([this] { FormClose(); });
    event->accept();
}
