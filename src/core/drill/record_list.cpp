// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_list.h"

#include "data/question_file.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

using question::RecordLines;

namespace {

int recordCountOf(const LineList& lines)
{
    // Callers cast the count to size_t, where a negative one would become a huge size.
    return std::max(0, question::quizRecordCount(lines.count()));
}

} // namespace

std::vector<RecordList::Origin> RecordList::inFileOrder(const LineList& lines)
{
    std::vector<Origin> origins(static_cast<size_t>(recordCountOf(lines)));
    // The file index stays 0, which fits a list of one file; retried() overwrites it where another
    // file applies.
    for (size_t place = 0; place < origins.size(); ++place)
        origins[place].number = static_cast<int32_t>(place) + 1;
    return origins;
}

RecordList RecordList::ofFile(LineList lines, const std::string& file)
{
    RecordList list;
    // Counted from the lines, so this has to come before they are moved away.
    list.origins_ = inFileOrder(lines);
    list.lines_ = std::move(lines);
    list.files_ = {file};
    return list;
}

RecordList RecordList::numbered(LineList lines, const std::string& file, const std::vector<int32_t>& numbers)
{
    RecordList list;
    list.lines_ = std::move(lines);
    list.files_ = {file};
    // Number i belongs to the i-th record of the lines; nothing checks that the two agree in
    // length. A record beyond the numbers has no origin, so fileAt gives an empty name and
    // numberAt 0.
    for (const int32_t number : numbers)
        list.origins_.push_back({number, 0});
    return list;
}

RecordList RecordList::ofRecords(const std::string& title, const std::vector<DrillRecord>& records)
{
    RecordList list;
    list.lines_.append(title);
    std::unordered_map<std::string, uint32_t> fileIndex;
    for (const DrillRecord& record : records) {
        // Places are worked out in steps of RecordLines, so a record with more or fewer lines
        // would shift all those after it.
        for (const std::string& line : record.lines)
            list.lines_.append(line);
        // The size is read before the push below, so a new file gets the index it is about to
        // take. Records from a, b, a give files_ {a, b} and indexes 0, 1, 0.
        const auto [known, added] = fileIndex.emplace(record.file, static_cast<uint32_t>(list.files_.size()));
        if (added)
            list.files_.push_back(record.file);
        list.origins_.push_back({record.number, known->second});
    }
    return list;
}

RecordList RecordList::retried(LineList lines, const RecordList& drilled, const std::string& fileOfOthers)
{
    RecordList list;
    list.origins_ = inFileOrder(lines);
    // Copied whole and in the same order, so the indexes inside origins taken over from `drilled`
    // stay valid here. The file of the others goes last and disturbs none of them.
    list.files_ = drilled.files_;
    list.files_.push_back(fileOfOthers);
    const auto others = static_cast<uint32_t>(list.files_.size() - 1);
    const std::vector<int> places = drilled.placesOf(lines);
    for (size_t record = 0; record < list.origins_.size(); ++record) {
        // Overwrites both number and file. A record not found keeps its place in the retry as its
        // number and only changes its file.
        if (places[record] >= 0)
            list.origins_[record] = drilled.origins_[static_cast<size_t>(places[record])];
        else
            list.origins_[record].file = others;
    }
    // Moved last, since inFileOrder and placesOf both read the lines.
    list.lines_ = std::move(lines);
    return list;
}

// Retry records found by their English line, which few records share, then
// compared line by line.
std::vector<int> RecordList::placesOf(const LineList& retried) const
{
    std::vector<int> places(static_cast<size_t>(recordCountOf(retried)), -1);
    // The keys are views of the text in `retried`, not copies, so that list must stay unchanged
    // while the map is in use.
    std::unordered_multimap<std::string_view, size_t> byEnglish;
    for (size_t record = 0; record < places.size(); ++record)
        byEnglish.emplace(retried.view(question::lineOf(static_cast<int>(record), question::English)), record);
    // Keeps to places that have an origin as well as lines, because retried() indexes origins_
    // with the result.
    const size_t drilled = std::min(origins_.size(), static_cast<size_t>(recordCountOf(lines_)));
    for (size_t place = 0; place < drilled; ++place) {
        const int start = question::lineOf(static_cast<int>(place), 0);
        const auto [first, last] = byEnglish.equal_range(lines_.view(start + question::English));
        for (auto match = first; match != last; ++match) {
            const size_t record = match->second;
            // The first place found stays. If places 2 and 5 hold the same eleven lines, every
            // copy of that record in the retry gets 2.
            if (places[record] >= 0)
                continue;
            const int retriedStart = question::lineOf(static_cast<int>(record), 0);
            bool same = true;
            for (int offset = 0; offset < RecordLines && same; ++offset)
                same = lines_.view(start + offset) == retried.view(retriedStart + offset);
            if (same)
                places[record] = static_cast<int>(place);
        }
    }
    return places;
}

const RecordList::Origin* RecordList::originAt(int place) const
{
    // Null for a negative place or one past the origins. The pointer is into origins_, so it holds
    // only until that changes.
    return place >= 0 && static_cast<size_t>(place) < origins_.size() ? &origins_[static_cast<size_t>(place)] : nullptr;
}

const std::string& RecordList::fileAt(int place) const
{
    static const std::string none;
    const Origin* origin = originAt(place);
    return origin ? files_[origin->file] : none;
}

int32_t RecordList::numberAt(int place) const
{
    const Origin* origin = originAt(place);
    return origin ? origin->number : 0;
}

void RecordList::moveToEnd(int firstLine)
{
    for (int line = 0; line < RecordLines; ++line) {
        // The index stands still: each removal brings the record's next line up to firstLine. The
        // line is copied to the end before it is removed, so its text is not lost.
        lines_.append(lines_.get(firstLine));
        lines_.remove(firstLine);
    }
    const auto place = static_cast<size_t>((firstLine - 1) / RecordLines);
    if (place < origins_.size())
        std::rotate(origins_.begin() + static_cast<std::ptrdiff_t>(place),
                    origins_.begin() + static_cast<std::ptrdiff_t>(place) + 1, origins_.end());
}

void RecordList::clear()
{
    // All three go together: origins left behind would index files that are gone.
    lines_.clear();
    origins_.clear();
    files_.clear();
}
