// SPDX-License-Identifier: GPL-3.0-or-later
#include "secrets.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>

// Makes random tokens, compares secrets and wipes them; the functions share no state. randomToken
// fills its whole buffer first, since getrandom may be interrupted or return fewer bytes than
// asked, and only then encodes it six bits at a time.
std::string randomToken()
{
    unsigned char bytes[32];
    for (size_t filled = 0; filled < sizeof bytes;) {
        const ssize_t got = ::getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            throw std::runtime_error("the system's random source failed");
        filled += static_cast<size_t>(got);
    }
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string token;
    unsigned bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            token += alphabet[(bits >> held) & 0x3F];
        }
    }
    // The 256 bits fill 42 characters with 252; the 4 left over are shifted up by 2 to make the
    // 43rd.
    if (held > 0)
        token += alphabet[(bits << (6 - held)) & 0x3F];
    return token;
}

bool sameSecret(std::string_view given, std::string_view kept)
{
    unsigned char difference = given.size() == kept.size() ? 0 : 1;
    // Runs over the whole of kept whatever was given. Where given is too short, the byte is
    // compared with its own complement, which always differs.
    for (size_t i = 0; i < kept.size(); ++i)
        difference |= static_cast<unsigned char>(kept[i] ^ (i < given.size() ? given[i] : ~kept[i]));
    return difference == 0;
}

void wipeSecret(std::string& secret)
{
    // Through a volatile pointer the compiler may not drop the writes as useless.
    volatile char* bytes = secret.data();
    for (size_t i = 0; i < secret.size(); ++i)
        bytes[i] = 0;
    secret.clear();
}
