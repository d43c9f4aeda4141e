// SPDX-License-Identifier: GPL-3.0-or-later
#include "generated_file.h"

#include <array>
#include <fstream>
#include <stdexcept>

namespace {

// Where each field of a record takes its piece from the answer order.
constexpr std::array<size_t, 7> kScrambled{2, 0, 3, 1, 4, 5, 6};

} // namespace

// The sixth piece is the only one made of digits alone, by which the drill benchmark recognises
// the record on screen. The empty seventh fills the last field.
std::vector<std::string> piecesInAnswerOrder(const std::string& number)
{
    return {"run", "in", "the park", "every", "morning with", number, ""};
}

// One title line, then 11 lines a record: Japanese, English, seven pieces, the sentence's ending
// and its beginning. The drill and editor benchmarks count on those 11.
std::string generateQuestionFile(int records)
{
    // Japanese: 私は毎朝公園を走ります。 in code page 932, then a voice name.
    const std::string japanese =
        "\x8E\x84\x82\xCD\x96\x88\x92\xA9\x8C\xF6\x89\x80\x82\xF0\x91\x96\x82\xE8\x82\xDC\x82\xB7\x81\x42";
    std::string text = "Generated drill\r\n";
    text.reserve(static_cast<size_t>(records) * 120);
    for (int r = 0; r < records; ++r) {
        const std::string n = std::to_string(r);
        text += japanese + "/v" + n + ".ogg\r\n";
        text += "I run in the park every morning with " + n + " friends.\r\n";
        const std::vector<std::string> pieces = piecesInAnswerOrder(n);
        // Indexes 2, 0, 3, 1 put "the park", "run", "every", "in" first; the other three keep
        // their places.
        for (const size_t piece : kScrambled)
            text += pieces[piece] + "\r\n";
        text += " friends.\r\n";
        text += "I\r\n";
    }
    return text;
}

size_t writeGeneratedFile(const std::string& path, int records)
{
    const std::string text = generateQuestionFile(records);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open is caught here too, because writing to an unopened stream leaves it in a
    // failed state.
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return text.size();
}
