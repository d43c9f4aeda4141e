/*
 * Returns the bytes it was given until the user types; textEdited, unlike textChanged, is not
 * emitted by setText().
 */
#include "t_edit.h"

#include "display_text.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

std::string TEdit::textBytes() const
{
    return edited_ ? fromDisplay(text()) : bytes_;
}

void TEdit::setTextBytes(const std::string& bytes)
{
    bytes_ = bytes;
    edited_ = false;
    setText(toDisplay(bytes_));
}
