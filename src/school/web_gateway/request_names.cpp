// SPDX-License-Identifier: GPL-3.0-or-later
#include "request_names.h"

#include "class/class_publishing.h"
#include "class/server_text.h"

#include <algorithm>

namespace {

// Splits a request's target into decoded segments and judges whether names from the browser are
// plain. pathSegments cuts at the slashes first and decodes each piece afterwards, so a decoded
// slash cannot make a new segment. isPlainUtf8Name has to check the UTF-8 before it calls
// codePoints, which reads the following bytes without looking whether they are there.
int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    // Setting 0x20 folds upper case into lower: 'B' (0x42) becomes 'b' (0x62) and gives 11.
    if ((digit | 0x20) >= 'a' && (digit | 0x20) <= 'f')
        return (digit | 0x20) - 'a' + 10;
    return -1;
}

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must be there: in "a%2" the sign is at 1, and 1 + 2 reaches the size 3, so
        // it is refused.
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high << 4 | low);
        // Steps over the digits, so that what was decoded is not decoded again: "%252F" gives
        // "%2F".
        i += 2;
    }
    return decoded;
}

// The code points of valid UTF-8.
std::vector<char32_t> codePoints(const std::string& text)
{
    std::vector<char32_t> points;
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The first byte tells the length, and 0x7F >> length masks its own bits. E3 81 82 has
        // length 3: 0x3, then 0xC1, then 0x3042.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

bool isControl(char32_t point)
{
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}

// The marks, embeddings, overrides and isolates of the bidirectional algorithm.
bool turnsDirection(char32_t point)
{
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E)
           || (point >= 0x2066 && point <= 0x2069);
}

} // namespace

std::optional<std::vector<std::string>> pathSegments(std::string_view target)
{
    target = target.substr(0, target.find('?'));
    if (!target.starts_with('/'))
        return std::nullopt;
    std::vector<std::string> segments;
    for (size_t start = 1;;) {
        const size_t slash = target.find('/', start);
        // At the last segment slash is npos, and substr clips the huge count to the end. "/a/"
        // gives "a" and an empty segment.
        const std::optional<std::string> segment = percentDecoded(target.substr(start, slash - start));
        if (!segment)
            return std::nullopt;
        segments.push_back(*segment);
        if (slash == std::string_view::npos)
            return segments;
        start = slash + 1;
    }
}

bool isPlainUtf8Name(const std::string& name)
{
    if (!isPlainFileName(name) || !isValidUtf8(name))
        return false;
    const std::vector<char32_t> points = codePoints(name);
    return std::none_of(points.begin(), points.end(),
                        [](char32_t point) { return isControl(point) || turnsDirection(point); });
}

bool isPlainVoiceName(const std::string& name)
{
    // Bytes from 0x80 up pass, being parts of code page 932 characters; the cast keeps them from
    // counting as negative and so below 0x20.
    return isPlainFileName(name) && std::none_of(name.begin(), name.end(), [](char byte) {
               return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F;
           });
}
