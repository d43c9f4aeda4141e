// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_label.h"

#include <QLabel>

// Builds the label with plain text forced, so that markup characters in a message appear as they
// are.
QLabel* messageLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}
