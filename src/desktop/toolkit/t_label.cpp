// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_label.h"

#include "display_text.h"
#include "fitting_font.h"
#include "look.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>

TLabel::TLabel(QWidget* parent, const std::string& caption) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCaption(caption);
}

void TLabel::setCaption(const std::string& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    setText(toShownText(caption_));
    measured_ = false;
    if (box_)
        fitFontToBox();
    else
        keepCaptionWhole();
}

void TLabel::fitCaptionsToBox()
{
    // The box is the layout's, grown to the caption's height.
    measureCaption();
    box_ = geometry();
    boxFont_ = font();
    fitFontToBox();
}

void TLabel::fitFontToBox()
{
    if (!box_)
        return;
    const QMargins margins = contentsMargins();
    const int room = box_->width() - margins.left() - margins.right() - 2 * margin();
    fitting_ = true;
    setFont(fontFitting(boxFont_, text(), room));
    fitting_ = false;
    keepCaptionWhole();
    setGeometry(*box_);
}

void TLabel::setWordWrap(bool on)
{
    QLabel::setWordWrap(on);
    measured_ = false;
    keepCaptionWhole();
}

void TLabel::keepCaptionWhole()
{
    // Measured first when the label is polished, before it is first shown:
    // a window being built sets a label's caption, font and wrapping one
    // after another, and only the last of them counts. A counter measured
    // as it was fitted to its box is not measured again, and a hidden label
    // is measured when it is shown.
    if (!testAttribute(Qt::WA_WState_Polished) || measured_ || isHidden())
        return;
    measureCaption();
}

void TLabel::measureCaption()
{
    // Measured here rather than taken from QLabel's size hints, which never
    // fall below the least size set before.
    const QMargins margins = contentsMargins();
    const QSize frame(margins.left() + margins.right() + 2 * margin(), margins.top() + margins.bottom() + 2 * margin());
    const QFontMetrics metrics = fontMetrics();
    if (wordWrap()) {
        setMinimumSize(0, metrics.height() + frame.height());
    } else {
        const int mnemonic = buddy() ? Qt::TextShowMnemonic : 0;
        setMinimumSize(metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), mnemonic, text()).size()
                       + frame);
    }
    measured_ = true;
}

bool TLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
        keepCaptionWhole();
    return handled;
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        measured_ = false;
        // A font set from outside is the one captions that fit are shown in.
        if (box_ && !fitting_) {
            boxFont_ = font();
            fitFontToBox();
        } else {
            keepCaptionWhole();
        }
    }
}

QColor TLabel::fontColour() const
{
    return look::textColour(this);
}

void TLabel::setFontColour(const QColor& colour)
{
    look::setTextColour(this, colour);
}

void TLabel::setFontPoints(int points)
{
    look::setFontPoints(this, points);
}

void TLabel::setBackground(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void TLabel::repaintNow()
{
    repaint();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void TLabel::connectNotify(const QMetaMethod& signal)
{
    // Assistive technology may have read the label already as a plain one
    // (its caption is set while it is made); from now on it is pressable.
    if (signal == QMetaMethod::fromSignal(&TLabel::clicked))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(this)));
}

bool TLabel::actsOnClick() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TLabel::clicked));
}
