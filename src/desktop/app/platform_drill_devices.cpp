// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_drill_devices.h"

// Passes the drill's random draws and sounds on to the platform, opening a voice before playing
// it.
int32_t PlatformDrillDevices::draw()
{
    return platform_.random.next();
}

void PlatformDrillDevices::playCue(const std::string& fileName)
{
    platform_.sound.playCue(fileName);
}

void PlatformDrillDevices::playVoice(const std::string& path)
{
    platform_.sound.openVoice(path);
    platform_.sound.playVoice();
}
