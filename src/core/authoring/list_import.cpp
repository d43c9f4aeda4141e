// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_import.h"

#include "data/answerability.h"
#include "data/cp932.h"
#include "data/line_list.h"
#include "data/program_error.h"
#include "data/splitter.h"
#include "data/voice_names.h"
#include "list_rows.h"
#include "pair_shape.h"

#include <algorithm>

namespace authoring {
namespace {

// Turns the bytes of a sentence list into question records, one row at a time. importList decodes
// the text, splits it and hands each row to importRow, which checks the row's shape, converts its
// fields to code page 932, cuts the English into pieces and builds the record. A step that finds a
// problem throws a ToolkitError; importList keeps its message as that line's refusal and goes on
// with the next row. appendRecords later writes out the accepted lines only. The columns named
// here index a row's fields, and ColumnCount is the most a row may have.
enum Column { JapaneseColumn, EnglishColumn, OpeningColumn, VoiceColumn, ColumnCount };

// Spaces around a field, the full-width one (code page 932 81 40) included.
std::string trimmed(const std::string& bytes)
{
    // The second byte of a double-byte character can be 81 too, and an "@" (40) after it would
    // look like a full-width space. Only a match that begins on a lead byte counts.
    const std::vector<cp932::ByteKind> kinds = cp932::byteKinds(bytes);
    const auto isFullWidthSpaceAt = [&](size_t i) {
        return kinds[i] == cp932::ByteKind::Lead && bytes.compare(i, 2, "\x81\x40") == 0;
    };
    size_t from = 0, to = bytes.size();
    while (from < to) {
        if (bytes[from] == ' ' || bytes[from] == '\t')
            ++from;
        else if (isFullWidthSpaceAt(from))
            from += 2;
        else
            break;
    }
    while (to > from) {
        // A plain byte test is enough here, since a space or tab is never the second byte of a
        // code page 932 character.
        if (bytes[to - 1] == ' ' || bytes[to - 1] == '\t')
            --to;
        else if (to - from >= 2 && isFullWidthSpaceAt(to - 2))
            to -= 2;
        else
            break;
    }
    return bytes.substr(from, to - from);
}

std::string displayed(const std::string& field, ListEncoding encoding)
{
    return encoding == ListEncoding::Utf8 ? field : cp932::toUtf8(field);
}

// Works on the field before conversion, so a full-width space does not count as blank here;
// trimmed removes it later. An empty field is blank.
bool isBlank(const std::string& field)
{
    return field.find_first_not_of(" \t") == std::string::npos;
}

// The Japanese line of the record: the sentence, and "/" with the voice name
// when there is one, provided the quiz reads them back as they were given.
std::string japaneseLine(const std::string& japanese, const std::string& voice)
{
    if (voice.empty()) {
        // Without a voice the sentence stands alone on its line, and a half-width "/" in it would
        // make the quiz take its tail for a voice name.
        if (question::cutJapanese(japanese).hasVoice())
            throw ToolkitError("和文の半角「/」は音声ファイル名の区切りと読まれます。全角の「／」にしてください");
        return japanese;
    }
    const std::optional<std::string> line = voice_names::withVoiceName(japanese, voice);
    if (!line)
        throw ToolkitError("和文に半角の「/」があるため、音声ファイル名を書き加えられません");
    return *line;
}

RecordFields recordOf(const std::string& japanese, const std::string& english, const SentencePieces& pieces,
                      const std::function<int32_t()>& draw)
{
    RecordFields record;
    record[question::Japanese] = japanese;
    record[question::English] = english;
    std::vector<std::string> shuffled = pieces.middle;
    splitter::shuffleMiddlePieces(shuffled, draw);
    // The pieces fill the choice fields from Choice1 on and must not outnumber them. Choices left
    // over stay empty strings, which keeps every record the same length.
    std::copy(shuffled.begin(), shuffled.end(), record.begin() + question::Choice1);
    record[question::SentenceEnd] = pieces.end;
    record[question::SentenceStart] = pieces.start;
    return record;
}

// Judges the finished record rather than the pieces it came from, so the shuffled choices and the
// joined voice name are checked as the quiz will get them.
void refuseUnanswerable(const RecordFields& record)
{
    const auto verdict =
        answerability::check(answerability::quizParts([&](int field) { return record[static_cast<size_t>(field)]; }));
    if (!verdict.answerable)
        throw ToolkitError(verdict.reason);
}

// The record of one row; throws a ToolkitError with the reason for a row that
// gives none.
void importRow(const csv::Row& row, ListEncoding encoding, const std::function<int32_t()>& draw, ImportedLine& line)
{
    // Tested before the quote faults, so a row that runs over several lines is reported with its
    // range of lines, the more useful hint when a quote was left open.
    if (row.lastLine > row.line)
        throw ToolkitError(
            "引用符 (\") で囲んだ欄が " + std::to_string(row.line) + "〜" + std::to_string(row.lastLine)
            + " 行目にまたがっています (欄の中では改行できません)。引用符の閉じ忘れがないか確かめてください");
    if (row.fault == csv::Fault::QuoteNeverClosed)
        throw ToolkitError("引用符 (\") が閉じていません");
    if (row.fault == csv::Fault::TextAfterClosingQuote)
        throw ToolkitError("引用符 (\") で囲んだ欄の後ろに文字があります");
    std::vector<std::string> fields = row.fields;
    // Blank columns at the end do not count: Japanese, English and two empty cells make two
    // fields, not four. A blank column between filled ones stays and keeps its place.
    while (!fields.empty() && isBlank(fields.back()))
        fields.pop_back();
    if (fields.size() == 1)
        throw ToolkitError("列が 1 つしかありません。和文と英文をタブかカンマで区切ってください");
    if (fields.size() > ColumnCount)
        throw ToolkitError("列が多すぎます。読むのは和文・英文・書き出し・音声ファイル名の 4 列までです");
    // Missing columns become empty strings, so the opening and the voice can be read below without
    // asking whether they were given.
    fields.resize(ColumnCount);

    std::array<std::string, ColumnCount> bytes;
    // Conversion comes first because trimmed looks for code page 932 bytes. A bad character in any
    // column refuses the row, even in an optional one.
    for (size_t column = 0; column < ColumnCount; ++column)
        bytes[column] = trimmed(fieldToCp932(fields[column], encoding));
    const std::string& japanese = bytes[JapaneseColumn];
    const std::string english = withSingleSpaces(bytes[EnglishColumn]);
    if (japanese.empty())
        throw ToolkitError("和文が空です");
    if (english.empty())
        throw ToolkitError("英文が空です");
    if (const std::string why = whyNoSentencePair(japanese, english); !why.empty())
        throw ToolkitError(why);

    const PiecesOrReason cut = cutIntoPieces(english, withSingleSpaces(bytes[OpeningColumn]));
    if (!cut.pieces)
        throw ToolkitError(cut.reason);
    line.pieces = *cut.pieces;
    // The shuffle happens before the last check, so a row refused there has already used up
    // numbers from draw.
    line.record = recordOf(japaneseLine(japanese, bytes[VoiceColumn]), english, line.pieces, draw);
    refuseUnanswerable(line.record);
}

} // namespace

int ImportedList::recordCount() const
{
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.accepted(); }));
}

ImportedList importList(std::string_view bytes, const std::function<int32_t()>& draw)
{
    const ListText text = readListText(bytes);
    ImportedList list;
    list.encoding = text.encoding;
    for (const csv::Row& row : splitRows(text.text)) {
        // A row with a fault is never skipped, even when its fields are blank, so the user gets to
        // see the reason.
        if (row.fault == csv::Fault::None && std::all_of(row.fields.begin(), row.fields.end(), isBlank))
            continue;
        ImportedLine line;
        line.line = row.line;
        // Filled before importRow can throw, so a refused line can still be shown with its text.
        for (const std::string& field : row.fields)
            line.fieldsUtf8.push_back(displayed(field, text.encoding));
        try {
            importRow(row, text.encoding, draw, line);
        } catch (const ToolkitError& refusal) {
            // importRow may have set the pieces and the record before it threw; both are cleared
            // so that a refused line carries no half-made data. Exceptions of other types end the
            // whole import.
            line.refusal = refusal.what();
            line.pieces = {};
            line.record = {};
        }
        list.lines.push_back(std::move(line));
    }
    return list;
}

void appendRecords(LineList& questionFile, const ImportedList& list)
{
    for (const ImportedLine& line : list.lines)
        if (line.accepted())
            for (const std::string& field : line.record)
                questionFile.append(field);
}

} // namespace authoring
