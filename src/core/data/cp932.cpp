// SPDX-License-Identifier: GPL-3.0-or-later
#include "cp932.h"

#include "cp932_conversion.h"
#include "program_error.h"

#include <cstdio>

namespace cp932 {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t utf8Length(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

std::string describeCharacter(std::string_view utf8Char)
{
    unsigned long code = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8Char.data());
    const size_t n = utf8Char.size();
    if (n == 1)
        code = p[0];
    else if (n == 2)
        code = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
    else if (n == 3)
        code = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
    else if (n == 4)
        code = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04lX", code);
    return "「" + std::string(utf8Char) + "」(" + hex + ")";
}

// Converts the whole input. At a sequence the converter cannot convert,
// onInvalid(input, position, output) decides: it appends what stands for it
// and returns how many input bytes to skip, or throws.
template <typename Convert, typename OnInvalid>
std::string convert(Convert convertPart, std::string_view input, OnInvalid onInvalid)
{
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

std::string fromUtf8(std::string_view utf8)
{
    return convert(conversion::fromUtf8, utf8, [](std::string_view input, size_t pos, std::string&) -> size_t {
        const size_t length = std::min(utf8Length(static_cast<unsigned char>(input[pos])), input.size() - pos);
        throw ToolkitError("文字 " + describeCharacter(input.substr(pos, length))
                           + " は Shift-JIS (コードページ 932) で表せないため保存できません");
    });
}

bool looksLikeUtf8(std::string_view text)
{
    bool beyondAscii = false;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        beyondAscii = true;
        // The second byte's range rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        size_t length = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else
            return false;
        if (text.size() - at < length)
            return false;
        for (size_t i = 1; i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
                return false;
        }
        at += length;
    }
    return beyondAscii;
}

std::string fromUtf8Replacing(std::string_view utf8, char replacement)
{
    return convert(conversion::fromUtf8, utf8, [replacement](std::string_view input, size_t pos, std::string& out) {
        out += replacement;
        return std::min(utf8Length(static_cast<unsigned char>(input[pos])), input.size() - pos);
    });
}

} // namespace cp932
