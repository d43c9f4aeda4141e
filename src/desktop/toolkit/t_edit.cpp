// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_edit.h"

#include "display_text.h"

// Pairs the given bytes with the text read back from the box, which may differ from what setText
// received.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
}

std::string TEdit::textBytes() const
{
    const QString shown = text();
    return shown == shownForBytes_ ? bytes_ : fromDisplay(shown);
}

void TEdit::setTextBytes(const std::string& bytes)
{
    bytes_ = bytes;
    setText(toDisplay(bytes_));
    shownForBytes_ = text();
}
