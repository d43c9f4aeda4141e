// SPDX-License-Identifier: GPL-3.0-or-later
#include "question_file.h"

#include "cp932.h"

namespace question {

JapaneseCut cutJapanese(const std::string& line)
{
    JapaneseCut cut{line, line};
    auto kinds = cp932::byteKinds(cut.voiceFile);
    // k counts byte positions from 1, as the scan is defined; index k - 1.
    for (size_t k = 1; k < cut.voiceFile.size(); ++k) {
        if (cp932::isSingleByteMark(kinds, cut.voiceFile, k - 1, '/')) {
            cut.japaneseText = cut.voiceFile.substr(0, k - 1);
            cut.voiceFile = cut.voiceFile.substr(k);
            kinds = cp932::byteKinds(cut.voiceFile);
        }
    }
    return cut;
}

} // namespace question
