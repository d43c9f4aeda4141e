// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_combo_box.h"

#include "display_text.h"
#include "fitting_font.h"

#include <QLineEdit>

#include <QCompleter>
#include <QLineEdit>

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    // Only what the user puts in counts: an editable combo box would complete
    // typed text from its list ("3" becoming "30" from the item "30"). The
    // edit box comes with a completer that has no list, so that the combo box
    // makes none of its own; the list that drops down is made when first shown.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::editTextChanged, this, [this] {
        fitFontToText();
        if (!updating_ && onChange)
            onChange();
    });
}

std::string TComboBox::textBytes() const
{
    const QString shown = currentText();
    return shown == shownForBytes_ ? bytes_ : fromDisplay(shown);
}

void TComboBox::setTextBytes(const std::string& bytes)
{
    bytes_ = bytes;
    updating_ = true;
    setEditText(toDisplay(bytes_));
    updating_ = false;
    shownForBytes_ = currentText();
}

void TComboBox::addItemBytes(const std::string& bytes)
{
    updating_ = true;
    addItem(toDisplay(bytes));
    // Adding the first item replaces the text.
    if (currentText() != shownForBytes_)
        setEditText(shownForBytes_);
    updating_ = false;
}

void TComboBox::fitTextToBox()
{
    fitsText_ = true;
    fitFontToText();
}

void TComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    fitFontToText();
}

void TComboBox::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitFontToText();
}

// The box's own font is the one a text that fits is shown in; the line edit
// shows the text.
void TComboBox::fitFontToText()
{
    if (!fitsText_)
        return;
    // The line edit keeps a margin of two pixels on each side and one for the cursor.
    constexpr int editMargins = 2 * 2 + 1;
    QLineEdit* edit = lineEdit();
    edit->setFont(fontFitting(font(), edit->text(), edit->contentsRect().width() - editMargins));
}
