// SPDX-License-Identifier: GPL-3.0-or-later
#include "list_text.h"

#include "data/cp932.h"
#include "data/program_error.h"
#include "data/utf8_text.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>

namespace authoring {
namespace {

// A NUL byte refuses the whole list and a control character its field, each
// with its own reason, before UTF-8 is judged: there a NUL is a character.
constexpr utf8::Nul NulInList = utf8::Nul::Allowed;

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

// UTF-8 when the text is, or when its well-formed multi-byte characters
// outnumber the bytes that are not UTF-8: a stray byte in a UTF-8 list spoils
// its line, not the whole list. Japanese in code page 932 is almost never
// well-formed UTF-8 (its kana start with bytes UTF-8 only continues with).
bool readsAsUtf8(std::string_view text)
{
    size_t multiByte = 0, invalid = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8::sequenceLength(text, at, NulInList);
        if (length == 0) {
            ++invalid;
            ++at;
            continue;
        }
        multiByte += length > 1 ? 1 : 0;
        at += length;
    }
    return invalid == 0 || multiByte > invalid;
}

std::string utf16ToUtf8(std::string_view bytes, const char* encoding)
{
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw ToolkitError("文字コード変換 (UTF-16) が使えません");
    std::string out(bytes.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1))
        throw ToolkitError("UTF-16 として読めないバイトがあります");
    out.resize(out.size() - outLeft);
    return out;
}

// A control character in the field (a tab inside a CSV field, a line break
// inside quotes, ...): a record's line cannot hold it.
void refuseControlCharacters(std::string_view field)
{
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", byte);
            throw ToolkitError(byte == '\n' || byte == '\r' ? std::string("欄の中に改行があります")
                                                            : std::string("制御文字 (") + hex + ") があります");
        }
    }
}

// The first character that code page 932 cannot hold, named; the field as a
// whole failed to convert.
[[noreturn]] void refuseMissingCharacter(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8::sequenceLength(text, at, NulInList);
        const std::string_view character = text.substr(at, length);
        try {
            cp932::fromUtf8(character);
        } catch (const ToolkitError&) {
            throw ToolkitError("文字 " + utf8::named(character) + " はコードページ 932 (Shift-JIS) にありません");
        }
        at += length;
    }
    throw ToolkitError("コードページ 932 (Shift-JIS) に変換できません");
}

} // namespace

ListText readListText(std::string_view bytes)
{
    static constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (startsWith(bytes, "PK\x03\x04") || startsWith(bytes, "\xD0\xCF\x11\xE0"))
        throw ToolkitError("表計算ソフトのブックは読めません。「CSV UTF-8 (コンマ区切り)」か「テキスト "
                           "(タブ区切り)」で保存したファイルを選んでください");
    ListText list;
    if (startsWith(bytes, "\xFF\xFE"))
        list.text = utf16ToUtf8(bytes.substr(2), "UTF-16LE");
    else if (startsWith(bytes, "\xFE\xFF"))
        list.text = utf16ToUtf8(bytes.substr(2), "UTF-16BE");
    else if (startsWith(bytes, utf8Mark))
        list.text = std::string(bytes.substr(utf8Mark.size()));
    else
        list.text = std::string(bytes);

    if (list.text.find('\0') != std::string::npos)
        throw ToolkitError("テキストファイルではありません (NUL バイトがあります)");
    if (list.text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ToolkitError("ファイルが空です");
    const bool declaredUtf8 = list.text.size() != bytes.size();
    list.encoding = declaredUtf8 || readsAsUtf8(list.text) ? ListEncoding::Utf8 : ListEncoding::Cp932;
    return list;
}

std::string fieldToCp932(std::string_view field, ListEncoding encoding)
{
    refuseControlCharacters(field);
    if (encoding == ListEncoding::Cp932) {
        if (cp932::toUtf8(field).find("\xEF\xBF\xBD") != std::string::npos)
            throw ToolkitError("UTF-8 としてもコードページ 932 (Shift-JIS) としても読めないバイトがあります");
        return std::string(field);
    }
    if (!utf8::isValid(field, NulInList))
        throw ToolkitError("UTF-8 として読めないバイトがあります");
    try {
        return cp932::fromUtf8(field);
    } catch (const ToolkitError&) {
        refuseMissingCharacter(field);
    }
}

} // namespace authoring
