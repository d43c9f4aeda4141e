// SPDX-License-Identifier: GPL-3.0-or-later
#include "gateway_log.h"

#include "class/server_text.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// The time in UTC to the millisecond: 2026-01-05T08:30:00.125Z.
std::string timeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(milliseconds));
    return text;
}

// Control bytes, backslashes, spaces and (in what is not UTF-8) every byte
// from 0x80 up as \xNN, so that the text stays one field of one line.
std::string escaped(const std::string& text)
{
    const bool utf8 = isValidUtf8(text);
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || byte == '\\' || (byte >= 0x80 && !utf8)) {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void GatewayLog::request(const std::string& method, const std::string& path, int status, const std::string& learner)
{
    write(escaped(method) + " " + escaped(path) + " " + std::to_string(status)
          + (learner.empty() ? std::string() : " " + escaped(learner)));
}

void GatewayLog::note(const std::string& text)
{
    std::string line;
    for (const char c : text)
        line += c == '\n' || c == '\r' ? ' ' : c;
    write(line);
}

void GatewayLog::write(const std::string& text)
{
    const std::string line = timeNow() + " " + text;
    const std::lock_guard lock(mutex_);
    sink_(line);
}
