// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// Mono 16-bit samples of a spoken line, at their sample rate.
struct SpokenAudio {
    std::vector<int16_t> samples;
    int sampleRate = 0;

    double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};
