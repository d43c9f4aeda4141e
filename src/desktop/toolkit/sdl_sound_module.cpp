// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point by which the program creates its sound once the module is
// loaded (see BackgroundSound).
#include "sdl_sound.h"

extern "C" __attribute__((visibility("default"))) Sound* plivorCreateSound()
{
    return new SdlSound;
}
