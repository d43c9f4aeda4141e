// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_rows.h"

#include <algorithm>

namespace csv {
namespace {

// Splits comma-separated or tab-separated text into rows that know their line numbers. For commas,
// CommaReader keeps one position and one line count that row, field and quoted share; field and
// quoted leave the position on the delimiter after the field or at the end of the text, and row
// decides from it whether to go on. A quoted comma field may hold line breaks, so such a row can
// span several lines, while readTabRows cuts the text into lines first. Broken quoting in comma
// text marks the row with a fault and reading continues.
bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// Past the line break at text[at] (CR LF counts as one).
size_t afterLineBreak(std::string_view text, size_t at)
{
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? at + 2 : at + 1;
}

class CommaReader {
public:
    explicit CommaReader(std::string_view text) : text_(text) {}

    std::vector<Row> rows()
    {
        std::vector<Row> rows;
        // A line break at the end of the text opens no further row, but an empty line gives a row
        // with one empty field.
        while (at_ < text_.size())
            rows.push_back(row());
        return rows;
    }

private:
    Row row()
    {
        Row row;
        row.line = line_;
        for (;;) {
            row.fields.push_back(field(row));
            // Taken after each field, because quoted may have moved line_ on, and before the row's
            // own line break is counted.
            row.lastLine = line_;
            if (at_ >= text_.size())
                return row;
            if (isLineBreak(text_[at_])) {
                at_ = afterLineBreak(text_, at_);
                ++line_;
                return row;
            }
            // After a comma another field is always read, so "a," gives two fields, the second
            // empty.
            ++at_; // the comma
        }
    }

    std::string field(Row& row)
    {
        // Blanks are passed over only to look for a quote. A plain field is cut from at_ and keeps
        // them.
        size_t first = at_;
        while (first < text_.size() && text_[first] == ' ')
            ++first;
        if (first < text_.size() && text_[first] == '"') {
            at_ = first + 1;
            return quoted(row);
        }
        const size_t stop = std::min(text_.find_first_of(",\r\n", at_), text_.size());
        std::string plain(text_.substr(at_, stop - at_));
        at_ = stop;
        return plain;
    }

    // After the opening quote, up to the delimiter that follows the closing one.
    std::string quoted(Row& row)
    {
        const size_t opened = at_;
        const int openedLine = line_;
        std::string content;
        for (;;) {
            if (at_ >= text_.size()) {
                row.fault = Fault::QuoteNeverClosed;
                at_ = std::min(text_.find_first_of("\r\n", opened), text_.size());
                line_ = openedLine;
                return std::string(text_.substr(opened, at_ - opened));
            }
            const char c = text_[at_];
            // The doubled quote has to be tested first, or its first half would close the field.
            if (c == '"' && at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                content += '"';
                at_ += 2;
            } else if (c == '"') {
                ++at_;
                break;
            } else if (isLineBreak(c)) {
                const size_t next = afterLineBreak(text_, at_);
                content.append(text_.substr(at_, next - at_));
                at_ = next;
                ++line_;
            } else {
                content += c;
                ++at_;
            }
        }
        size_t rest = at_;
        while (rest < text_.size() && text_[rest] == ' ')
            ++rest;
        // Only blanks may stand between the closing quote and the delimiter. Other text is dropped
        // up to the next delimiter, and the quoted content is kept.
        if (rest < text_.size() && text_[rest] != ',' && !isLineBreak(text_[rest])) {
            row.fault = Fault::TextAfterClosingQuote;
            rest = std::min(text_.find_first_of(",\r\n", rest), text_.size());
        }
        at_ = rest;
        return content;
    }

    std::string_view text_;
    size_t at_ = 0;
    int line_ = 1;
};

// A tab-separated field wholly in quotes with its inner quotes doubled, as
// spreadsheets write a field holding a quote; anything else stays as it is.
std::string unquotedTabField(std::string_view field)
{
    if (field.size() < 2 || field.front() != '"' || field.back() != '"')
        return std::string(field);
    std::string content;
    for (size_t i = 1; i + 1 < field.size(); ++i) {
        if (field[i] == '"') {
            // An inner quote must have a partner that is not the closing quote; otherwise the
            // whole field is returned untouched, outer quotes included.
            if (i + 2 >= field.size() || field[i + 1] != '"')
                return std::string(field);
            ++i;
        }
        content += field[i];
    }
    return content;
}

} // namespace

std::vector<Row> readRows(std::string_view text)
{
    return CommaReader(text).rows();
}

std::vector<Row> readTabRows(std::string_view text)
{
    std::vector<Row> rows;
    int line = 1;
    for (size_t at = 0; at < text.size(); ++line) {
        size_t end = at;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        Row row;
        row.line = line;
        row.lastLine = line;
        const std::string_view content = text.substr(at, end - at);
        for (size_t from = 0;;) {
            const size_t tab = content.find('\t', from);
            // Without a further tab the length is larger than what remains, and substr cuts it at
            // the end of the line. After a trailing tab, from equals the size and the field is
            // empty.
            row.fields.push_back(unquotedTabField(content.substr(from, tab - from)));
            if (tab == std::string_view::npos)
                break;
            from = tab + 1;
        }
        rows.push_back(std::move(row));
        at = end < text.size() ? afterLineBreak(text, end) : end;
    }
    return rows;
}

} // namespace csv
