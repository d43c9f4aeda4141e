// SPDX-License-Identifier: GPL-3.0-or-later
#include "t_memo.h"

#include "display_text.h"

#include <unordered_map>
#include <vector>

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!updating_)
            edited_ = true;
    });
}

void TMemo::syncFromView() const
{
    if (!edited_)
        return;
    // Lines the user left as they were keep their bytes (also bytes that do
    // not decode); changed or new lines are encoded from what was typed.
    std::unordered_map<QString, std::vector<int>> unchanged;
    for (int i = lines_.count() - 1; i >= 0; --i)
        unchanged[toShownText(lines_.view(i))].push_back(i);
    LineList fresh;
    const QString text = toPlainText();
    if (!text.isEmpty()) {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            auto found = unchanged.find(line);
            if (found != unchanged.end() && !found->second.empty()) {
                fresh.append(lines_.view(found->second.back()));
                found->second.pop_back();
            } else {
                fresh.append(fromDisplay(line));
            }
        }
    }
    lines_ = std::move(fresh);
    edited_ = false;
}

const LineList& TMemo::lines() const
{
    syncFromView();
    return lines_;
}

void TMemo::appendLine(const std::string& line)
{
    // Edited text is read from the view only when the lines are asked for, so
    // that a line can be added below text that cannot be encoded; the line's
    // bytes are kept for that reading.
    const bool empty = edited_ ? toPlainText().isEmpty() : lines_.empty();
    lines_.append(line);
    updating_ = true;
    if (empty)
        setPlainText(toShownText(line));
    else
        appendPlainText(toShownText(line));
    updating_ = false;
}

void TMemo::setLines(const LineList& lines)
{
    lines_ = lines;
    edited_ = false;
    showAll();
}

void TMemo::showAll()
{
    QStringList shown;
    shown.reserve(lines_.count());
    for (int i = 0; i < lines_.count(); ++i)
        shown << toShownText(lines_.view(i));
    updating_ = true;
    setPlainText(shown.join(QLatin1Char('\n')));
    updating_ = false;
}
