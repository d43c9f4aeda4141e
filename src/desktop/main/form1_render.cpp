// SPDX-License-Identifier: GPL-3.0-or-later
// The drill drawn into the main window's controls: the one place where the
// window's captions, colours and enabled flags follow the drill.

#include "form1.h"

#include "drill/drill.h"
#include "toolkit/look.h"
#include "toolkit/t_button.h"
#include "toolkit/t_combo_box.h"
#include "toolkit/t_label.h"
#include "toolkit/t_menu_item.h"

#include <optional>
#include <string>

namespace {

// A text the drill has not yet written leaves the layout's caption.
template <typename Control>
void showText(Control* control, const std::optional<std::string>& text)
{
    // Only an absent text keeps the old caption; a text that is present but empty blanks it.
    if (text)
        control->setCaption(*text);
}

void showIf(QWidget* control, bool shown)
{
    // isHidden reads the control's own flag, whereas isVisible would also be false while the
    // window is not yet shown, as when the constructor renders. A hidden Label4 with shown true
    // gives true == true, so it is shown.
    if (control->isHidden() == shown)
        control->setVisible(shown);
}

} // namespace

void TForm1::render()
{
    const DrillScreen& screen = drill_.screen();
    showText(this, screen.windowCaption);

    showText(Label1, screen.banner);
    // The change goes one way: nothing here turns the banner back to the layout's green.
    if (screen.bannerInBlack && Label1->fontColour() != look::black())
        Label1->setFontColour(look::black());
    Label2->setCaption(screen.answer);
    showText(Label4, screen.englishLine);
    showIf(Label4, screen.englishShown);
    showText(Label7, screen.englishCopy);
    showText(Label6, screen.voiceName);
    showText(Label3, screen.fileTitle);

    // Until there is a score the counters keep the layout's captions, such as "000" for the
    // records.
    if (const std::optional<DrillScreen::Score>& score = screen.score) {
        soumon->setCaption(std::to_string(score->records));
        monsu->setCaption(std::to_string(score->asked));
        seikai->setCaption(std::to_string(score->right));
        pst->setCaption(std::to_string(score->percent));
        Label8->setCaption(std::to_string(score->wrong));
    }

    const std::array<TButton*, 7> pieces = piecesByGridPlace();
    // Places count from 0 as in bindHandlers, so place 6 is Btn8; Btn7 is drawn separately below.
    for (size_t place = 0; place < pieces.size(); ++place) {
        pieces[place]->setCaption(screen.pieces[place].text);
        pieces[place]->setEnabled(screen.pieces[place].enabled);
    }
    showText(Btn7, screen.sentenceEndText);
    // The enabled flags also steer the keyboard: Enter presses Btn7 if enabled, otherwise NEXT.
    Btn7->setEnabled(screen.sentenceEndEnabled);

    showText(NEXT, screen.nextText);
    NEXT->setEnabled(screen.nextEnabled);
    Clear->setEnabled(screen.clearEnabled);
    SpeedButton1->setEnabled(screen.reopenEnabled);
    BitBtn5->setEnabled(screen.resultEnabled);
    Button3->setEnabled(screen.listenEnabled);
    showIf(Button3, screen.listenShown);
    ComboBox1->setEnabled(screen.limitBoxEnabled);
    N3->setChecked(screen.listOrder);
    N6->setChecked(screen.dealAfresh);
    N4->setChecked(screen.autoPlayStopped);
}
