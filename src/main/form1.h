#pragma once

#include "data/line_list.h"
#include "toolkit/t_form.h"

#include <cstdint>
#include <string>

class TAboutBox;
class TForm2;
class TPlivEdit;

// The main quiz window.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(Platform& platform);

    // The other windows, created after this one.
    void attach(TAboutBox& aboutBox, TForm2& form2, TPlivEdit& plivEdit);

    // Puts every record back in play and zeroes the drill's counters.
    void ResetScore();

    LineList QuestionList;
    std::string FileName;
    int32_t ActiveLines = 0;
    int32_t RemainingCount = 0;
    int32_t PickedIndex = 0;
    int32_t RecordStart = 0;
    int32_t AskedCount = 0;
    int32_t CorrectCount = 0;
    int32_t WrongCount = 0;
    int32_t EnglishFontSize = 16;
    int32_t LayoutA = 5781;
    int32_t LayoutB = 1275;
    std::string SentenceStart;
    std::string LogLine;
    std::string VoiceFile;
    std::string JapaneseText;

protected:
    void FormClose() override;

private:
    void FormCreate();

    TAboutBox* aboutBox_ = nullptr;
    TForm2* form2_ = nullptr;
    TPlivEdit* plivEdit_ = nullptr;
};
