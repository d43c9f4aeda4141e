// SPDX-License-Identifier: GPL-3.0-or-later
#include "password_maker.h"

#include "class/class_error.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace {

// 32 characters: each random byte picks one without bias.
constexpr char Alphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
// sizeof counts the closing zero as well, hence the minus one. The size matters because 256 is a
// multiple of 32: each character stands for exactly 8 byte values.
static_assert(sizeof Alphabet - 1 == 32);

} // namespace

std::string makePassword()
{
    unsigned char random[12];
    for (size_t filled = 0; filled < sizeof random;) {
        // May deliver fewer bytes than asked or be interrupted, so the loop runs until all 12 are
        // filled.
        const ssize_t got = getrandom(random + filled, sizeof random - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw ClassError(ClassError::Kind::Setup, std::string("no random numbers: ") + std::strerror(errno));
        filled += static_cast<size_t>(got);
    }
    std::string password;
    for (size_t i = 0; i < sizeof random; ++i) {
        // A dash goes in before the characters 4 and 8, which gives 14 characters in all.
        if (i && i % 4 == 0)
            password += '-';
        // For example, a byte of 70 leaves 6, which picks "g".
        password += Alphabet[random[i] % 32];
    }
    return password;
}
