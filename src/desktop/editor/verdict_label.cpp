// SPDX-License-Identifier: GPL-3.0-or-later
#include "verdict_label.h"

#include "toolkit/look.h"

#include <QLabel>

// Puts a verdict's text and its tone's colour on a label in one call.
void showVerdict(QLabel* label, const std::string& utf8Text, VerdictTone tone)
{
    const QString text = QString::fromStdString(utf8Text);
    // Cut for the font and width the label has now; a later change of either needs a new call.
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, label->contentsRect().width()));
    label->setToolTip(text);
    label->setAccessibleName(text);
    const QColor colour = tone == VerdictTone::Good      ? look::green()
                          : tone == VerdictTone::Warning ? look::maroon()
                                                         : look::windowText();
    look::setTextColour(label, colour);
}
