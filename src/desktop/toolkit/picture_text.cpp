// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_text.h"

#include <map>
#include <vector>

namespace {

bool isWordCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// The "#define NAME_width 16" lines of an XBM text, by the part of the name
// after its last "_" ("width", "height", "x_hot", "y_hot"). A plain scan: a
// regular expression would be compiled at start, before the main window shows.
std::map<QByteArray, int> xbmDefines(const QByteArray& text)
{
    static const QByteArray keyword = QByteArrayLiteral("#define");
    std::map<QByteArray, int> defined;
    for (qsizetype at = text.indexOf(keyword); at >= 0; at = text.indexOf(keyword, at)) {
        at += keyword.size();
        const QList<QByteArray> words = text.mid(at, text.indexOf('\n', at) - at).simplified().split(' ');
        if (words.size() != 2)
            continue;
        bool isNumber = false;
        const int value = words[1].toInt(&isNumber);
        if (!isNumber || value < 0)
            continue;
        for (const char* suffix : {"_width", "_height", "_x_hot", "_y_hot"})
            if (words[0].endsWith(suffix))
                defined[QByteArray(suffix + 1)] = value;
    }
    return defined;
}

// The value of a hex digit, or -1.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The bytes "0x.." of the array after the "{", each one or two hex digits.
// Read character by character: the cursor every button shows is read
// before the main window is first painted.
QByteArray xbmBits(const QByteArray& text, qsizetype from, qsizetype expected)
{
    QByteArray bits;
    bits.reserve(expected);
    const char* data = text.constData();
    const qsizetype size = text.size();
    for (qsizetype at = from; at + 2 < size; ++at) {
        if (data[at] != '0' || (data[at + 1] != 'x' && data[at + 1] != 'X'))
            continue;
        qsizetype end = at + 2;
        int value = 0;
        while (end < size && end - at - 2 < 3 && hexDigit(data[end]) >= 0)
            value = value * 16 + hexDigit(data[end++]);
        const qsizetype digits = end - at - 2;
        if (digits >= 1 && digits <= 2 && (end == size || !isWordCharacter(data[end])))
            bits.append(static_cast<char>(value));
        at = end - 1;
    }
    return bits;
}

} // namespace

std::optional<XbmPicture> readXbm(const QByteArray& text)
{
    std::map<QByteArray, int> defined = xbmDefines(text);
    const int width = defined["width"];
    const int height = defined["height"];
    const qsizetype bitsStart = text.indexOf('{');
    if (width <= 0 || height <= 0 || bitsStart < 0)
        return std::nullopt;

    const qsizetype expected = qsizetype((width + 7) / 8) * height;
    const QByteArray bits = xbmBits(text, bitsStart, expected);
    if (bits.size() != expected)
        return std::nullopt;

    XbmPicture picture;
    // XBM rows are whole bytes, least significant bit first.
    picture.bitmap = QBitmap::fromData(QSize(width, height), reinterpret_cast<const uchar*>(bits.constData()),
                                       QImage::Format_MonoLSB);
    if (defined.count("x_hot") && defined.count("y_hot"))
        picture.hotSpot = QPoint(defined["x_hot"], defined["y_hot"]);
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
        open = close + 1;
    }
    if (strings.empty())
        return {};
    const QList<QByteArray> header = strings.front().simplified().split(' ');
    if (header.size() < 4 || qsizetype(strings.size()) != 1 + header[2].toLongLong() + header[1].toLongLong())
        return {};
    std::vector<const char*> lines;
    for (const QByteArray& string : strings)
        lines.push_back(string.constData());
    return QImage(lines.data());
}
