// SPDX-License-Identifier: GPL-3.0-or-later
#include "look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace look {

namespace {

// The face the layouts were drawn in; an alias of an installed Japanese face.
QString namedFace()
{
    return QStringLiteral("ＭＳ Ｐゴシック");
}

QString& installedFace()
{
    static QString face = namedFace();
    return face;
}

} // namespace

QString layoutFace()
{
    return installedFace();
}

void installFonts()
{
    // Without this, fontconfig maps the layout face to a Latin face and the
    // Japanese glyphs fall back to a monospaced one.
    const QStringList japanese{QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                               QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(namedFace(), japanese);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), japanese);
    // The layouts name the face the alias stands for: Qt then looks up one
    // face, not the alias and its substitute, each with fallbacks of its own.
    for (const QString& face : japanese) {
        if (QFontDatabase::hasFamily(face)) {
            installedFace() = face;
            break;
        }
    }

    QFont desktop = QApplication::font();
    desktop.setFamily(layoutFace());
    QApplication::setFont(desktop);
}

QFont font(int pixelHeight, int style)
{
    QFont f(layoutFace());
    f.setPixelSize(pixelHeight);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    return f;
}

static double screenDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchY();
    return 96.0;
}

int pointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * screenDpi() / 72.0));
}

int pixelsToPoints(int pixels)
{
    return static_cast<int>(std::lround(pixels * 72.0 / screenDpi()));
}

QFont forFontDialog(const QFont& shown)
{
    QFont offered(shown);
    offered.setFamily(QFontInfo(shown).family());
    if (shown.pixelSize() > 0)
        offered.setPointSize(pixelsToPoints(shown.pixelSize()));
    return offered;
}

bool unchangedInFontDialog(const QFont& chosen, const QFont& offered)
{
    if (chosen.family() != offered.family() || chosen.pointSize() != offered.pointSize()
        || chosen.underline() != offered.underline() || chosen.strikeOut() != offered.strikeOut())
        return false;
    bool faceHasBold = false;
    bool faceHasItalic = false;
    for (const QString& style : QFontDatabase::styles(chosen.family())) {
        faceHasBold = faceHasBold || QFontDatabase::bold(chosen.family(), style);
        faceHasItalic = faceHasItalic || QFontDatabase::italic(chosen.family(), style);
    }
    return (chosen.bold() == offered.bold() || !faceHasBold) && (chosen.italic() == offered.italic() || !faceHasItalic);
}

QFont inPixels(const QFont& font)
{
    QFont sized(font);
    if (font.pointSizeF() > 0)
        sized.setPixelSize(static_cast<int>(std::lround(font.pointSizeF() * screenDpi() / 72.0)));
    return sized;
}

QColor teal()
{
    return {0, 128, 128};
}
QColor green()
{
    return {0, 128, 0};
}
QColor navy()
{
    return {0, 0, 128};
}
QColor purple()
{
    return {128, 0, 128};
}
QColor fuchsia()
{
    return {255, 0, 255};
}
QColor maroon()
{
    return {128, 0, 0};
}
QColor lime()
{
    return {0, 255, 0};
}
QColor aqua()
{
    return {0, 255, 255};
}
QColor white()
{
    return {255, 255, 255};
}
QColor black()
{
    return {0, 0, 0};
}
QColor windowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

void setFontPoints(QWidget* widget, int points)
{
    QFont f = widget->font();
    f.setPixelSize(pointsToPixels(points));
    widget->setFont(f);
}

void setTextColour(QPalette& palette, const QColor& colour)
{
    // Only the enabled look: a disabled control keeps the style's grey, so a
    // used piece button reads as used.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, colour);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    setTextColour(palette, colour);
    widget->setPalette(palette);
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

} // namespace look
