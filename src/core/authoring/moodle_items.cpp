// SPDX-License-Identifier: GPL-3.0-or-later
#include "moodle_items.h"

#include "data/answer_joining.h"
#include "data/cp932.h"

#include <optional>

namespace authoring {
namespace {

// The pieces an item is made of; the last piece, when it is one of them, comes
// last and joins as the quiz joins the sentence end.
struct Item {
    std::vector<std::string> pieces;
    bool endsWithLastPiece = false;
};

std::string textOf(const Item& item, const Exercise& exercise)
{
    std::string text = item.pieces.front();
    for (size_t i = 1; i < item.pieces.size(); ++i) {
        const bool isLastPiece = item.endsWithLastPiece && i + 1 == item.pieces.size();
        text = isLastPiece ? answer::joinSentenceEnd(text, exercise.end) : answer::joinPiece(text, item.pieces[i]);
    }
    return text;
}

// Moodle trims an item as PHP's trim() does.
std::string trimmed(const std::string& text)
{
    static constexpr std::string_view blanks = " \t\n\r\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The first item Moodle could not tell from an earlier one, or would drop.
std::optional<size_t> firstUntold(const std::vector<std::string>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string text = trimmed(texts[i]);
        if (text.empty())
            return i;
        for (size_t earlier = 0; earlier < i; ++earlier)
            if (trimmed(texts[earlier]) == text)
                return i;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> moodleItems(const Exercise& exercise)
{
    std::vector<Item> items;
    for (const std::string& piece : exercise.orderedPieces)
        items.push_back({{piece}, false});
    const std::string end = endAsWritten(exercise.end);
    if (!end.empty())
        items.push_back({{end}, true});

    std::vector<std::string> texts;
    for (;;) {
        texts.clear();
        for (const Item& item : items)
            texts.push_back(textOf(item, exercise));
        const std::optional<size_t> untold = firstUntold(texts);
        if (!untold || items.size() < 2)
            break;
        // An empty first item takes the second in; any other joins the one before it.
        const size_t into = *untold == 0 ? 0 : *untold - 1;
        Item& kept = items[into];
        Item& taken = items[into + 1];
        kept.pieces.insert(kept.pieces.end(), taken.pieces.begin(), taken.pieces.end());
        kept.endsWithLastPiece = taken.endsWithLastPiece;
        items.erase(items.begin() + static_cast<long>(into) + 1);
    }
    for (std::string& text : texts)
        text = cp932::toUtf8(text);
    return texts;
}

} // namespace authoring
