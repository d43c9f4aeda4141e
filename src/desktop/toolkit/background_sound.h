// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform.h"

#include <future>
#include <memory>
#include <optional>
#include <string>

class QWidget;

// The program's sound, loaded from a shared module on a thread of its own:
// the sound libraries and the sound device take longer to come up than the
// whole main window, and loading them beside it still slows it down, so they
// load once the main window is on the screen. A call that needs the sound
// before the loading has ended waits for it (or loads it, if not begun).
//
// When the module cannot be loaded, cues are silent and opening a voice
// reports why.
class BackgroundSound : public Sound {
public:
    // The module's entry point, returning a new Sound the caller owns.
    static constexpr const char* EntryPoint = "plivorCreateSound";

    explicit BackgroundSound(std::string modulePath);

    // Begins loading on the other thread once the window has first been painted.
    void loadAfterFirstPaint(QWidget& window);
    void startLoading();

    void playCue(const std::string& fileName) override;
    void openVoice(const std::string& path) override;
    void playVoice() override;
    void closeVoice() override;

private:
    struct Loaded {
        std::unique_ptr<Sound> sound;
        std::string failure;
    };
    static Loaded load(const std::string& modulePath);
    const Loaded& loaded();

    std::string modulePath_;
    std::future<Loaded> loading_;
    std::optional<Loaded> loaded_;
};
