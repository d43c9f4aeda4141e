// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_json.h"

#include <cstdio>

// Each value writer calls this first, so commas are placed here alone. In {"a":1,"b":2} the comma
// comes when the name "b" is written; the 2 then finds afterKey_ set, clears it and adds nothing.
void ByteJson::beforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // With no container open the stack is empty, and a top-level value gets no separator.
    if (!holdsValue_.empty()) {
        if (holdsValue_.back())
            text_ += ',';
        holdsValue_.back() = true;
    }
}

ByteJson& ByteJson::beginObject()
{
    return begin('{');
}

ByteJson& ByteJson::endObject()
{
    return end('}');
}

ByteJson& ByteJson::beginArray()
{
    return begin('[');
}

ByteJson& ByteJson::endArray()
{
    return end(']');
}

ByteJson& ByteJson::begin(char bracket)
{
    beforeValue();
    text_ += bracket;
    holdsValue_.push_back(false);
    return *this;
}

ByteJson& ByteJson::end(char bracket)
{
    // No beforeValue here: the container was counted as a value of its parent when it was opened.
    // Each end needs an earlier begin, since pop_back on an empty stack is undefined.
    text_ += bracket;
    holdsValue_.pop_back();
    return *this;
}

ByteJson& ByteJson::key(std::string_view name)
{
    bytes(name);
    text_ += ':';
    // Set only after bytes(), whose own beforeValue would use the flag up.
    afterKey_ = true;
    return *this;
}

ByteJson& ByteJson::bytes(std::string_view value)
{
    beforeValue();
    text_ += '"';
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", byte);
            text_ += escape;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

ByteJson& ByteJson::optionalBytes(const std::optional<std::string>& value)
{
    return value ? bytes(*value) : null();
}

ByteJson& ByteJson::number(int64_t value)
{
    beforeValue();
    text_ += std::to_string(value);
    return *this;
}

ByteJson& ByteJson::boolean(bool value)
{
    beforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

ByteJson& ByteJson::null()
{
    beforeValue();
    text_ += "null";
    return *this;
}

ByteJson& ByteJson::byteList(const std::vector<std::string>& values)
{
    beginArray();
    for (const std::string& value : values)
        bytes(value);
    return endArray();
}
