#include "platform_drill_devices.h"

#include "data/cp932.h"

int32_t PlatformDrillDevices::draw()
{
    return platform_.random.next();
}

void PlatformDrillDevices::playCue(const std::string& fileName)
{
    platform_.sound.playCue(fileName);
}

void PlatformDrillDevices::playVoice(const std::string& fileName)
{
    // The name is a file beside the question file (or an absolute path),
    // whatever it looks like.
    platform_.sound.openVoice(cp932::toUtf8(fileName));
    platform_.sound.playVoice();
}
