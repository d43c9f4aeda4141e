// SPDX-License-Identifier: GPL-3.0-or-later
#include "cursors.h"

#include "picture_text.h"

#include <QFile>

// Keeps cursors by number and builds them from pairs of XBM pictures in the program's resources.
// loadResource fills a table entry through loadCursorResource, and cursorOrDefault answers with
// the arrow for a number that has none. screenCursors hands every caller the same table.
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

// A failed load also removes the cursor set earlier under this number, so lookups fall back to the
// arrow instead of showing the old one.
bool CursorTable::loadResource(int index, const QString& name)
{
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

// The name HANDPOINT reads HANDPOINT.xbm and HANDPOINT.mask.xbm. Both must be readable and equal
// in size, as QCursor requires, and the first must carry the hot spot.
std::optional<QCursor> loadCursorResource(const QString& name)
{
    QFile bitmapFile(QStringLiteral(":/cursors/%1.xbm").arg(name));
    QFile maskFile(QStringLiteral(":/cursors/%1.mask.xbm").arg(name));
    if (!bitmapFile.open(QIODevice::ReadOnly) || !maskFile.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<XbmPicture> bitmap = readXbm(bitmapFile.readAll());
    const std::optional<XbmPicture> mask = readXbm(maskFile.readAll());
    if (!bitmap || !bitmap->hotSpot || !mask || bitmap->bitmap.size() != mask->bitmap.size())
        return std::nullopt;
    return QCursor(bitmap->bitmap, mask->bitmap, bitmap->hotSpot->x(), bitmap->hotSpot->y());
}

QCursor handPointCursor()
{
    // Loaded on the first call only; the outcome, even Qt's own hand as the fallback, is kept for
    // the rest of the run.
    static const QCursor hand =
        loadCursorResource(QStringLiteral("HANDPOINT")).value_or(QCursor(Qt::PointingHandCursor));
    return hand;
}
