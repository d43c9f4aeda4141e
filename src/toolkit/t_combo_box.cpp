/*
 * Keeps the bytes the program set and returns them unchanged until the user edits the text; only
 * then is the shown text converted back.
 */
#include "t_combo_box.h"

#include "display_text.h"

#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // This signal also comes when the program changes the text, so updating_ keeps such changes
    // from counting as edits.
    connect(this, &QComboBox::editTextChanged, this, [this] {
        if (updating_)
            return;
        edited_ = true;
        if (onChange)
            onChange();
    });
}

std::string TComboBox::textBytes() const
{
    return edited_ ? fromDisplay(currentText()) : bytes_;
}

void TComboBox::setTextBytes(const std::string& bytes)
{
    bytes_ = bytes;
    edited_ = false;
    updating_ = true;
    setEditText(toDisplay(bytes_));
    updating_ = false;
}

void TComboBox::addItemBytes(const std::string& bytes)
{
    updating_ = true;
    addItem(toDisplay(bytes));
    setEditText(toDisplay(bytes_)); // adding the first item would replace the text
    updating_ = false;
}
