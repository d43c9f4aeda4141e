// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

// Writes lines to disk with CRLF endings before the editing opens them, and reduces its screen to
// plain texts for comparison. The path is returned for checks of names and captions.
std::string EditingRules::open(const Lines& lines, const std::string& name)
{
    const std::string path = dir.file(name);
    writeBytes(path, crlfText(lines));
    editing.open(path);
    return path;
}

Lines EditingRules::boxes() const
{
    Lines texts;
    for (const EditingScreen::BoxText& box : editing.screen().fields)
        texts.push_back(box.text);
    return texts;
}

std::string EditingRules::counters() const
{
    const EditingScreen& screen = editing.screen();
    return std::to_string(screen.recordNumber) + "/" + std::to_string(screen.recordCount);
}
