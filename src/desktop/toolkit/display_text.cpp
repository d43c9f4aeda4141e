// SPDX-License-Identifier: GPL-3.0-or-later
#include "display_text.h"

#include "data/cp932.h"

#include <QFile>

QString toDisplay(std::string_view cp932Bytes)
{
    return QString::fromStdString(cp932::toUtf8(cp932Bytes));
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
