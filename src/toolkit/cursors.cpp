/*
 * Builds cursors from pairs of XBM resources, a bitmap and its mask, and keeps them in a table by
 * index. A lookup that finds no entry falls back to the arrow, and the hand-point cursor falls
 * back to Qt's own hand.
 */
#include "cursors.h"

#include <QBitmap>
#include <QFile>
#include <QRegularExpression>

namespace {

// Reads "#define NAME_x_hot 7" and "#define NAME_y_hot 1" of an XBM text; the
// image reader skips them.
std::optional<QPoint> xbmHotSpot(const QByteArray& text)
{
    static const QRegularExpression define(QStringLiteral("#define\\s+\\w+_([xy])_hot\\s+(\\d+)"));
    std::optional<int> x, y;
    for (auto it = define.globalMatch(QString::fromLatin1(text)); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        (match.captured(1) == QLatin1String("x") ? x : y) = match.captured(2).toInt();
    }
    // Both coordinates are required: x_hot 7 with y_hot 1 gives the point (7, 1), while x_hot
    // alone gives nothing.
    if (!x || !y)
        return std::nullopt;
    return QPoint(*x, *y);
}

} // namespace

void CursorTable::set(int index, const QCursor& cursor)
{
    entries_.insert_or_assign(index, cursor);
}

void CursorTable::remove(int index)
{
    entries_.erase(index);
}

std::optional<QCursor> CursorTable::find(int index) const
{
    const auto entry = entries_.find(index);
    if (entry == entries_.end())
        return std::nullopt;
    return entry->second;
}

QCursor CursorTable::cursorOrDefault(int index) const
{
    return find(index).value_or(QCursor(Qt::ArrowCursor));
}

bool CursorTable::loadResource(int index, const QString& name)
{
    // A failed load also removes what the index held before, so cursorOrDefault() then shows the
    // arrow and not an outdated cursor.
    const std::optional<QCursor> cursor = loadCursorResource(name);
    if (cursor)
        set(index, *cursor);
    else
        remove(index);
    return cursor.has_value();
}

CursorTable& screenCursors()
{
    static CursorTable table;
    return table;
}

std::optional<QCursor> loadCursorResource(const QString& name)
{
    const QString bitmapPath = QStringLiteral(":/cursors/%1.xbm").arg(name);
    QFile bitmapFile(bitmapPath);
    if (!bitmapFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QPoint> hotSpot = xbmHotSpot(bitmapFile.readAll());
    const QBitmap bitmap(bitmapPath);
    const QBitmap mask(QStringLiteral(":/cursors/%1.mask.xbm").arg(name));
    // The mask is laid over the bitmap pixel by pixel, so their sizes must agree.
    if (!hotSpot || bitmap.isNull() || mask.isNull() || bitmap.size() != mask.size())
        return std::nullopt;
    return QCursor(bitmap, mask, hotSpot->x(), hotSpot->y());
}

QCursor handPointCursor()
{
    // Loaded at the first call and not at program start, because a QBitmap needs the application
    // object to exist.
    static const QCursor hand = loadCursorResource(QStringLiteral("HANDPOINT")).value_or(QCursor(Qt::PointingHandCursor));
    return hand;
}
