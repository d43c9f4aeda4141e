// SPDX-License-Identifier: GPL-3.0-or-later
// The edited file drawn into the editor's controls: the one place where the
// caption, the boxes, the counters and the file's check follow the Editing.
#include "pliv_edit.h"

#include "data/program_error.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_edit.h"
#include "toolkit/t_label.h"
#include "verdict_label.h"

#include <algorithm>

namespace {

// A path comes in the file system's encoding and the caption holds code page
// 932 bytes; a character the code page lacks shows as "?" in the caption only.
std::string captionText(const std::string& path)
{
    std::string bytes;
    for (const char32_t character : displayPath(path).toUcs4()) {
        try {
            bytes += fromDisplay(QString::fromUcs4(&character, 1));
        } catch (const ToolkitError&) {
            bytes += '?';
        }
    }
    return bytes;
}

// A box takes the text only when the Editing wrote it since the last drawing,
// so that what the author types stays until a command replaces it.
// True when the box was written.
bool drawBox(TEdit* box, const EditingScreen::BoxText& text, uint32_t& writesDrawn)
{
    if (text.writes == writesDrawn)
        return false;
    writesDrawn = text.writes;
    box->setTextBytes(text.text);
    return true;
}

} // namespace

void TPlivEdit::render()
{
    const EditingScreen& screen = editing_.screen();
    if (screen.captionFile && screen.captionFile != captionFileDrawn_) {
        captionFileDrawn_ = screen.captionFile;
        setCaption("PlivEdit " + captionText(*screen.captionFile));
    }

    if (Edit13->isHidden() == screen.markingLineShown)
        Edit13->setVisible(screen.markingLineShown);
    renderBoxes();
    Label1->setCaption(std::to_string(screen.recordNumber));
    Label2->setCaption(std::to_string(screen.recordCount));
    placeCounters();

    const int unanswerable = editing_.unanswerableCount();
    if (unanswerable == unanswerableDrawn_)
        return;
    unanswerableDrawn_ = unanswerable;
    if (unanswerable == 0)
        showVerdict(FileVerdictLabel, "解答できない問題はありません", VerdictTone::Plain);
    else
        showVerdict(FileVerdictLabel,
                    "この問題ファイルには解答できない問題が " + std::to_string(unanswerable) + " 問あります",
                    VerdictTone::Warning);
    NextUnanswerableButton->setEnabled(unanswerable > 0);
}

// In the order of the layout's fields, as showing a record fills them. The
// verdicts on the boxes are worked out once the boxes are all drawn, not at
// every box written.
void TPlivEdit::renderBoxes()
{
    const EditingScreen& screen = editing_.screen();
    drawingBoxes_ = true;
    drawBox(Edit1, screen.title, titleWritesDrawn_);
    const auto boxes = recordBoxes();
    std::array<bool, question::RecordLines> written{};
    for (size_t field = 0; field < boxes.size(); ++field)
        written[field] = drawBox(boxes[field], screen.fields[field], fieldWritesDrawn_[field]);
    drawBox(Edit13, screen.markingLine, markingWritesDrawn_);
    drawingBoxes_ = false;
    if (std::find(written.begin() + question::English, written.end(), true) != written.end())
        showRecordVerdict();
    if (written[question::Japanese])
        showVoiceVerdict();
}
