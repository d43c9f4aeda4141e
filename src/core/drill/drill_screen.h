// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the main window shows of the drill. The drill writes it from its own
// state as the layouts and their texts require, quirks included (the verdict
// shown in the English line, the score as it was last shown), and never reads
// it back; the window only draws it. A text that is empty here as "nothing"
// keeps the window layout's own first caption.
struct DrillScreen {
    struct Button {
        std::string text;
        bool enabled = false;
    };
    // The numbers beside the sentence, as last shown.
    struct Score {
        int32_t records = 0;
        int32_t asked = 0;
        int32_t right = 0;
        int64_t percent = 0;
        int32_t wrong = 0;
    };
    // The piece buttons in grid order: top row left to right, middle row,
    // then the bottom left.
    static constexpr int PieceCount = 7;

    std::optional<std::string> windowCaption;
    // The file title, the Japanese sentence, or the closing message.
    std::optional<std::string> banner;
    // Green until the first NEXT of the program.
    bool bannerInBlack = false;
    // The answer being built; the percentage message after the drill.
    std::string answer;
    // The English sentence, or the verdict once the answer was judged right.
    std::optional<std::string> englishLine;
    bool englishShown = false;
    // Hidden copy of the English sentence, from which Return restores it.
    std::optional<std::string> englishCopy;
    // The voice file name, or "音声なし".
    std::optional<std::string> voiceName;
    // "Plivor   " and the file title.
    std::optional<std::string> fileTitle;
    // Nothing until the score is first reset.
    std::optional<Score> score;

    std::array<Button, PieceCount> pieces;
    std::optional<std::string> sentenceEndText;
    bool sentenceEndEnabled = false;
    std::optional<std::string> nextText;
    bool nextEnabled = false;
    bool clearEnabled = false;
    bool reopenEnabled = false;
    bool resultEnabled = false;
    bool listenEnabled = true;
    bool listenShown = true;
    bool limitBoxEnabled = true;
    // The menu's check marks: list order (else random), no automatic voice,
    // and the pieces dealt afresh on every showing.
    bool listOrder = true;
    bool autoPlayStopped = false;
    bool dealAfresh = false;
};
