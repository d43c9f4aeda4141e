// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer_joining.h"

#include "cp932.h"

namespace answer {

// Adds one piece by the first case that fits, so "." on an empty answer gets the leading space,
// and an empty piece changes nothing.
std::string joinPiece(const std::string& answer, const std::string& piece)
{
    if (answer.empty() && !piece.empty())
        return " " + std::string(1, cp932::upperAscii(piece[0])) + piece.substr(1);
    if (piece.empty() || piece == "." || piece == "?")
        return answer + piece;
    return answer + " " + piece;
}

} // namespace answer
