// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932.h"

#include "cp932_conversion.h"
#include "program_error.h"
#include "utf8_text.h"

#include <algorithm>
#include <cstdio>

namespace cp932 {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

// Converts the whole input. At a sequence the converter cannot convert,
// onInvalid(input, position, output) decides: it appends what stands for it
// and returns how many input bytes to skip, or throws.
template <typename Convert, typename OnInvalid>
std::string convert(Convert convertPart, std::string_view input, OnInvalid onInvalid)
{
    // ASCII reads the same in both encodings: most captions need no converter.
    if (std::all_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(input);
    std::string out;
    out.reserve(input.size() * 3 / 2 + 4);
    size_t pos = 0;
    while (pos < input.size()) {
        pos += convertPart(input.substr(pos), out);
        if (pos < input.size())
            pos += onInvalid(input, pos, out);
    }
    return out;
}

} // namespace

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::vector<ByteKind> byteKinds(std::string_view text)
{
    std::vector<ByteKind> kinds(text.size(), ByteKind::Single);
    for (size_t i = 0; i < text.size(); ++i) {
        if (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
            kinds[i] = ByteKind::Lead;
            kinds[++i] = ByteKind::Trail;
        }
    }
    return kinds;
}

bool isSingleByteMark(const std::vector<ByteKind>& kinds, std::string_view text, size_t index, char mark)
{
    return index < text.size() && text[index] == mark && kinds[index] == ByteKind::Single;
}

char upperAscii(char byte)
{
    return (byte >= 'a' && byte <= 'z') ? static_cast<char>(byte - 'a' + 'A') : byte;
}

std::string toUtf8(std::string_view bytes)
{
    return convert(conversion::toUtf8, bytes, [](std::string_view, size_t, std::string& out) {
        // A byte that does not decode shows as U+FFFD; the scan goes on after it.
        out += kReplacement;
        return size_t{1};
    });
}

std::string fromUtf8(std::string_view text)
{
    return convert(conversion::fromUtf8, text, [](std::string_view input, size_t pos, std::string&) -> size_t {
        const size_t length = utf8::sequenceLength(input, pos, utf8::Nul::Allowed);
        if (length == 0) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(input[pos]));
            throw ToolkitError(std::string("UTF-8 として読めないバイト (") + hex + ") があるため保存できません");
        }
        throw ToolkitError("文字 " + utf8::named(input.substr(pos, length))
                           + " は Shift-JIS (コードページ 932) で表せないため保存できません");
    });
}

bool looksLikeUtf8(std::string_view text)
{
    const bool beyondAscii =
        std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    return beyondAscii && utf8::isValid(text, utf8::Nul::Allowed);
}

std::string fromUtf8Replacing(std::string_view text, char replacement)
{
    return convert(conversion::fromUtf8, text, [replacement](std::string_view input, size_t pos, std::string& out) {
        // The whole character when it is well-formed, else the one byte.
        out += replacement;
        return std::max<size_t>(utf8::sequenceLength(input, pos, utf8::Nul::Allowed), 1);
    });
}

} // namespace cp932
