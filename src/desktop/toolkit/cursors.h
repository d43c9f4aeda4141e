// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QString>
#include <map>
#include <optional>

// The index under which the link labels enter the program's hand pointer.
inline constexpr int crHandPoint = 32761;

// A table of cursors by index: a control names its cursor by an index and
// shows what the table holds there, or the default pointer when it holds
// nothing.
class CursorTable {
public:
    // Enters the cursor under index, replacing an entry already there.
    void set(int index, const QCursor& cursor);
    void remove(int index);
    std::optional<QCursor> find(int index) const;
    QCursor cursorOrDefault(int index) const;
    int count() const { return static_cast<int>(entries_.size()); }

    // Loads the named cursor resource of the program into the entry at index;
    // when it cannot be loaded the entry is removed instead. True when loaded.
    bool loadResource(int index, const QString& name);

private:
    std::map<int, QCursor> entries_;
};

// The program's one cursor table, shared by all windows.
CursorTable& screenCursors();

// A monochrome cursor resource of the program: the bitmap ":/cursors/NAME.xbm",
// which also gives the hot spot, and its mask ":/cursors/NAME.mask.xbm".
// Nothing when the program has no such resource.
std::optional<QCursor> loadCursorResource(const QString& name);

// The program's own pointing hand, "HANDPOINT", that every button of the
// layouts shows.
QCursor handPointCursor();
