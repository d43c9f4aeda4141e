// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// JSON written for the page. The drill's texts are code page 932 bytes, and
// they travel as bytes: a string's every byte from 0x80 up (and every control
// byte) is written as the character of that number, \u0080 to \u00FF, so that
// the page takes each character's code as a byte and decodes the bytes itself.
class ByteJson {
public:
    ByteJson& beginObject();
    ByteJson& endObject();
    ByteJson& beginArray();
    ByteJson& endArray();
    // The next member's name, inside an object.
    ByteJson& key(std::string_view name);
    ByteJson& bytes(std::string_view value);
    // null when there is none.
    ByteJson& optionalBytes(const std::optional<std::string>& value);
    ByteJson& number(int64_t value);
    ByteJson& boolean(bool value);
    ByteJson& null();
    ByteJson& byteList(const std::vector<std::string>& values);

    const std::string& text() const { return text_; }

private:
    void beforeValue();
    // A container opened or closed by its bracket.
    ByteJson& begin(char bracket);
    ByteJson& end(char bracket);

    std::string text_;
    // Whether the container being written already holds a value.
    std::vector<bool> holdsValue_;
    bool afterKey_ = false;
};
