// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill/drill_devices.h"
#include "toolkit/platform.h"

// The drill's devices on the program's platform: its generator and its sound.
class PlatformDrillDevices : public DrillDevices {
public:
    explicit PlatformDrillDevices(Platform& platform) : platform_(platform) {}

    int32_t draw() override;
    void playCue(const std::string& fileName) override;
    void playVoice(const std::string& path) override;

private:
    Platform& platform_;
};
