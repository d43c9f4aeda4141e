// SPDX-License-Identifier: GPL-3.0-or-later
#include "content_types.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace {

// Picks a Content-Type from the text after a name's last dot, never from the content. soundTypeOf
// asks contentTypeOf and keeps the answer only if it is audio. Both fall back to Bytes, and both
// return string literals, which the caller must not free.
const char* const Bytes = "application/octet-stream";

} // namespace

const char* contentTypeOf(const std::string& name)
{
    static const std::map<std::string, const char*> types = {
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"mjs", "text/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"wasm", "application/wasm"},
        {"json", "application/json"},
        {"map", "application/json"},
        {"webmanifest", "application/manifest+json"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"ico", "image/x-icon"},
        {"woff2", "font/woff2"},
        {"txt", "text/plain; charset=utf-8"},
        {"ogg", "audio/ogg"},
        {"oga", "audio/ogg"},
        {"wav", "audio/wav"},
        {"mp3", "audio/mpeg"},
        {"flac", "audio/flac"},
    };
    // Only the last dot counts: "a.b.js" is looked up as "js", and "name." as an empty extension,
    // which the table lacks.
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return Bytes;
    std::string extension = name.substr(dot + 1);
    // std::tolower is undefined for a negative char, hence the unsigned char parameter.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto found = types.find(extension);
    return found == types.end() ? Bytes : found->second;
}

const char* soundTypeOf(const std::string& name)
{
    const char* type = contentTypeOf(name);
    // "a.OGG" stays audio/ogg, while "a.html" turns from text/html into Bytes.
    return std::string_view(type).starts_with("audio/") ? type : Bytes;
}
