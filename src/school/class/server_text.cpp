// SPDX-License-Identifier: GPL-3.0-or-later
#include "server_text.h"

#include "data/cp932.h"

namespace {

const char* const Replacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence starting at bytes[i], or 0 when none does.
size_t sequenceLength(std::string_view bytes, size_t i)
{
    const auto at = [&bytes](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = at(i);
    if (lead == 0)
        return 0;
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong forms
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    if (at(i + 1) < low || at(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k)
        if (at(i + k) < 0x80 || at(i + k) > 0xBF)
            return 0;
    return length;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = sequenceLength(bytes, i);
        if (!length)
            return false;
        i += length;
    }
    return true;
}

std::string validUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = sequenceLength(bytes, i);
        if (length) {
            text.append(bytes.substr(i, length));
            i += length;
        } else {
            text += Replacement;
            ++i;
        }
    }
    return text;
}

std::string serverTextFromCp932(std::string_view bytes)
{
    return validUtf8(cp932::toUtf8(bytes));
}

std::string serverFileName(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return validUtf8(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
