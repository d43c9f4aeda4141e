// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point by which the program creates its speech once the module is
// loaded (see ModuleSpeech).
#include "espeak_speech.h"

extern "C" __attribute__((visibility("default"))) Speech* plivorCreateSpeech()
{
    return new EspeakSpeech;
}
