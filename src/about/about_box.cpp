/*
 * Builds the version box as a TForm with a fixed client size.
 */
#include "about_box.h"

#include "toolkit/display_text.h"

TAboutBox::TAboutBox(Platform& platform) : TForm(platform, sjis("ﾊﾞｰｼﾞｮﾝ情報"))
{
    setFixedClientSize(298, 213);
}
