// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_text.h"

#include <QRegularExpression>
#include <map>
#include <vector>

// Nothing is returned unless the size is positive and the byte count fits it exactly.
std::optional<XbmPicture> readXbm(const QByteArray& text)
{
    static const QRegularExpression define(QStringLiteral("#define\\s+\\w+_(width|height|x_hot|y_hot)\\s+(\\d+)"));
    static const QRegularExpression byte(QStringLiteral("0[xX]([0-9a-fA-F]{1,2})\\b"));
    const QString source = QString::fromLatin1(text);
    std::map<QString, int> defined;
    for (auto it = define.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        defined[match.captured(1)] = match.captured(2).toInt();
    }
    // A missing define reads as 0 here and is refused below.
    const int width = defined[QStringLiteral("width")];
    const int height = defined[QStringLiteral("height")];
    // Bytes are looked for only from the brace on, so hex numbers in the defines are not taken for
    // pixels.
    const qsizetype bitsStart = source.indexOf(QLatin1Char('{'));
    if (width <= 0 || height <= 0 || bitsStart < 0)
        return std::nullopt;

    QByteArray bits;
    for (auto it = byte.globalMatch(source, bitsStart); it.hasNext();)
        bits.append(static_cast<char>(it.next().captured(1).toInt(nullptr, 16)));
    // Each row is rounded up to whole bytes: a width of 10 takes 2 bytes, so a height of 3 needs
    // exactly 6.
    if (bits.size() != qsizetype((width + 7) / 8) * height)
        return std::nullopt;

    XbmPicture picture;
    // XBM rows are whole bytes, least significant bit first.
    picture.bitmap = QBitmap::fromData(QSize(width, height), reinterpret_cast<const uchar*>(bits.constData()),
                                       QImage::Format_MonoLSB);
    // Asked with count(), since 0 is a valid coordinate and must differ from a missing one.
    if (defined.count(QStringLiteral("x_hot")) && defined.count(QStringLiteral("y_hot")))
        picture.hotSpot = QPoint(defined[QStringLiteral("x_hot")], defined[QStringLiteral("y_hot")]);
    return picture;
}

QImage readXpm(const QByteArray& text)
{
    // An XPM text is a C array of strings: "width height colours characters",
    // then one string per colour, then one per row.
    std::vector<QByteArray> strings;
    for (qsizetype open = text.indexOf('"'); open >= 0; open = text.indexOf('"', open)) {
        const qsizetype close = text.indexOf('"', open + 1);
        if (close < 0)
            return {};
        strings.push_back(text.mid(open + 1, close - open - 1));
        // Steps past the closing quote, or the next search would take it for an opening one.
        open = close + 1;
    }
    if (strings.empty())
        return {};
    const QList<QByteArray> header = strings.front().simplified().split(' ');
    // QImage gets no array length and trusts the header, so the count must match: "16 16 3 1"
    // needs 1 + 3 + 16 = 20 strings.
    if (header.size() < 4 || qsizetype(strings.size()) != 1 + header[2].toLongLong() + header[1].toLongLong())
        return {};
    // These point into strings, which must stay unchanged until the image is read.
    std::vector<const char*> lines;
    for (const QByteArray& string : strings)
        lines.push_back(string.constData());
    return QImage(lines.data());
}
