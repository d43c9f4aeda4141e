// The question's recorded voice: played when a question is posed, unless the
// menu's auto-play stop is checked, and on Listen!.

#include "form1.h"

#include "data/cp932.h"
#include "data/toolkit_error.h"
#include "data/voice_names.h"
#include "toolkit/display_text.h"
#include "toolkit/t_button.h"
#include "toolkit/t_menu_item.h"

namespace {

const std::string& noVoice()
{
    static const std::string text = sjis("音声なし");
    return text;
}

} // namespace

void TForm1::PrepareVoice()
{
    if (VoiceFile == JapaneseText) {
        VoiceFile = noVoice();
        Button3->hide();
        return;
    }
    Button3->show();
    if (N4->checked())
        return;
    try {
        Button3->performClick();
    } catch (const ToolkitError&) {
        // Pose the question completely first; NEXTClick reports it at its end.
        pendingVoiceError_ = std::current_exception();
    }
}

void TForm1::Button3Click()
{
    if (VoiceFile == JapaneseText) {
        VoiceFile = noVoice();
        Button3->setEnabled(false);
        return;
    }
    // The name is a file beside the question file (or an absolute path),
    // whatever it looks like, wherever a dialog has left the working folder.
    platform().sound.openVoice(voice_names::voicePath(FileName, cp932::toUtf8(VoiceFile)));
    platform().sound.playVoice();
}

void TForm1::N4Click()
{
    N4->setChecked(!N4->checked());
}
