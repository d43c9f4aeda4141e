// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing_fixture.h"

Lines recordLines(int record)
{
    Lines lines;
    for (int field = 0; field < question::RecordLines; ++field)
        lines.push_back("r" + std::to_string(record) + "f" + std::to_string(field));
    return lines;
}

Lines questionLines(int records, int surplus)
{
    Lines lines{"Title"};
    for (int record = 1; record <= records; ++record)
        lines = concat({lines, recordLines(record)});
    for (int extra = 1; extra <= surplus; ++extra)
        lines.push_back("extra" + std::to_string(extra));
    return lines;
}

Lines concat(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::string crlfText(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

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

std::string EditingRules::failure(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const ToolkitError& error) {
        return error.what();
    }
    return {};
}
