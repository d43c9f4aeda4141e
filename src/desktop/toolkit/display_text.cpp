// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_text.h"

#include "data/cp932.h"

#include <QFile>

QString toDisplay(std::string_view cp932Bytes)
{
    return QString::fromStdString(cp932::toUtf8(cp932Bytes));
}

QString toShownText(std::string_view cp932Bytes)
{
    // A character is one or two bytes: the bytes of one more character than
    // is shown are decoded, cut where a character begins.
    size_t end = 0;
    for (qsizetype characters = 0; end < cp932Bytes.size() && characters <= ShownCharacters; ++characters)
        end += cp932::isLeadByte(static_cast<unsigned char>(cp932Bytes[end])) ? 2 : 1;
    QString shown = toDisplay(cp932Bytes.substr(0, end));
    if (end >= cp932Bytes.size() && shown.size() <= ShownCharacters)
        return shown;
    shown.truncate(ShownCharacters);
    if (shown.back().isHighSurrogate())
        shown.chop(1);
    return shown + QChar(0x2026);
}

std::string fromDisplay(const QString& text)
{
    return cp932::fromUtf8(text.toStdString());
}

std::string sjis(std::string_view utf8Literal)
{
    return cp932::fromUtf8(utf8Literal);
}

QString displayPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}
