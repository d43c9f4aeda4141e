// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferred_icon_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyle>

namespace {

// Asks the style for its icon the first time the icon is drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap icon) : style_(style), icon_(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIconEngine(style_, icon_); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }

private:
    const QIcon& real()
    {
        if (!loaded_) {
            loaded_ = true;
            if (style_)
                realIcon_ = style_->standardIcon(icon_);
        }
        return realIcon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap icon_;
    bool loaded_ = false;
    QIcon realIcon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // Only the arrows of a toolbar or menu bar too narrow for its items; every
    // other icon is asked for when it is about to be shown anyway.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}
