// SPDX-License-Identifier: GPL-3.0-or-later
#include "answerability.h"

#include "answer_joining.h"
#include "cp932.h"

#include <algorithm>
#include <map>
#include <set>

namespace answerability {
namespace {

// Finds out whether the English line can be built from a record's start, pieces and end, by trying
// the pieces in different orders with the quiz's own joining rules. Both check() and
// pressingOrder() run a Search from the sentence start. The Search drops an answer as soon as it
// departs from the English, and remembers how far it got and which pieces it pressed. When no
// order works, check() passes that furthest length to explain(), which looks for the likeliest
// cause.
bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

std::string quoted(const std::string& bytes)
{
    return "「" + cp932::toUtf8(bytes) + "」";
}

// Depth-first search over the answers the quiz can build. Every answer worth
// following is a start of the English line, so a state is the answer's length
// and the pieces still unused; equal pieces are one kind with a count.
class Search {
public:
    // Keeps references into the record, which must outlive the search. Empty pieces are left out
    // since they add nothing to an answer.
    Search(const RecordText& record) : english_(record.english), end_(record.sentenceEnd)
    {
        std::map<std::string, int> counts;
        for (const auto& piece : record.pieces)
            if (!piece.empty())
                ++counts[piece];
        for (const auto& [piece, count] : counts) {
            kinds_.push_back(piece);
            left_.push_back(count);
        }
    }

    bool run(const std::string& start) { return visit(start); }
    size_t furthest() const { return furthest_; }
    // After a run that found an answer: its pieces in the order pressed.
    const std::vector<std::string>& pressed() const { return pressed_; }

private:
    // On success pressed_ keeps the path that led here; on failure it is as it was before the
    // call.
    bool visit(const std::string& answer)
    {
        if (!startsWith(english_, answer))
            return false;
        furthest_ = std::max(furthest_, answer.size());
        // Pieces may be left over: the answer counts as soon as the sentence end completes the
        // English line.
        if (answer::joinSentenceEnd(answer, end_) == english_)
            return true;
        // A state seen before has already failed, since a success ends the whole search, so it is
        // not followed again.
        if (!seen_.insert({answer.size(), left_}).second)
            return false;
        for (size_t k = 0; k < kinds_.size(); ++k) {
            if (left_[k] == 0)
                continue;
            --left_[k];
            pressed_.push_back(kinds_[k]);
            const bool found = visit(answer::joinPiece(answer, kinds_[k]));
            // The count is given back on success too, but the piece stays in pressed_ unless the
            // try failed.
            ++left_[k];
            if (found)
                return true;
            pressed_.pop_back();
        }
        return false;
    }

    const std::string& english_;
    const std::string& end_;
    std::vector<std::string> kinds_;
    // Parallel to kinds_: how many of each piece are still unused.
    std::vector<int> left_;
    std::set<std::pair<size_t, std::vector<int>>> seen_;
    std::vector<std::string> pressed_;
    size_t furthest_ = 0;
};

// The most useful single explanation for a record that cannot be answered.
std::string explain(const RecordText& record, size_t built)
{
    // The order of the checks matters: the later ones rely on the start and the end having matched
    // the English line.
    const std::string& english = record.english;
    if (english.empty())
        return "英文が空です。";
    if (record.sentenceStart.empty())
        return "文頭が空です。文頭が空だと、最初の選択肢の前に空白が入り先頭が大文字になるため、英文と一致しません。";
    if (!startsWith(english, record.sentenceStart))
        return "文頭" + quoted(record.sentenceStart) + "が英文の始まりと一致しません。";
    const std::string& end = record.sentenceEnd;
    if (english.size() < end.size() || english.compare(english.size() - end.size(), end.size(), end) != 0)
        return "文末" + quoted(end) + "が英文の終わりと一致しません。";
    for (const auto& piece : record.pieces) {
        if (piece.empty())
            continue;
        if (isSpace(piece.front()) || isSpace(piece.back()))
            return "選択肢" + quoted(piece) + "の前後に空白があります。区切りの / は空白の前に入れてください。";
        if (english.find(piece) == std::string::npos)
            return "選択肢" + quoted(piece) + "が英文の中にありません。";
    }
    const size_t rest = english.size() - end.size();
    if (built + 1 == rest && english[built] == ' ')
        return "文末" + quoted(end)
               + "の前に空白が必要です（文末が単語で始まるときは、その前の空白も文末に含めてください）。";
    const std::string stuck = english.substr(built, rest - built);
    const bool wantsSpace = !stuck.empty() && stuck.front() == ' ';
    for (const auto& piece : record.pieces)
        if ((piece == "." || piece == "?") && wantsSpace && stuck.compare(1, 1, piece) == 0)
            return "選択肢" + quoted(piece) + "は前に空白なしでつながるため、ここでは使えません。";
    // built counts from 0, so 1 is added to name the byte as a person counts.
    return "英文の" + std::to_string(built + 1) + "バイト目からの" + quoted(stuck) + "に合う選択肢がありません。";
}

} // namespace

Verdict check(const RecordText& record)
{
    Search search(record);
    Verdict verdict;
    verdict.answerable = search.run(record.sentenceStart);
    // Has a meaning only after run(), which sets it; a start that does not match leaves it at 0.
    verdict.builtLength = search.furthest();
    if (!verdict.answerable)
        verdict.reason = explain(record, verdict.builtLength);
    return verdict;
}

// Gives the first order found, without unused pieces; the list is empty when start and end alone
// make the sentence.
std::optional<std::vector<std::string>> pressingOrder(const RecordText& record)
{
    Search search(record);
    if (!search.run(record.sentenceStart))
        return std::nullopt;
    return search.pressed();
}

} // namespace answerability
