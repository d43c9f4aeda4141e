// SPDX-License-Identifier: GPL-3.0-or-later
#include "background_sound.h"

#include "after_first_paint.h"
#include "data/program_error.h"
#include "program_module.h"

// Loads the real sound on another thread and passes each call on to it. The calls go through
// loaded(), which waits for the result once and keeps it, a failure included, so a failed load is
// not tried again. loading_ and loaded_ have no lock, so the calls belong on one thread.
BackgroundSound::BackgroundSound(std::string modulePath) : modulePath_(std::move(modulePath))
{
}

void BackgroundSound::loadAfterFirstPaint(QWidget& window)
{
    afterFirstPaint(window, [this] { startLoading(); });
}

// Taking the result leaves loading_ invalid, so loaded_ is checked as well; otherwise a later call
// would load the module again.
void BackgroundSound::startLoading()
{
    if (!loading_.valid() && !loaded_)
        loading_ = std::async(std::launch::async, &BackgroundSound::load, modulePath_);
}

// Runs on the loading thread, so it is static and touches no member; failures travel back as text.
BackgroundSound::Loaded BackgroundSound::load(const std::string& modulePath)
{
    try {
        return {program_module::create<Sound>(modulePath, EntryPoint), {}};
    } catch (const std::exception& error) {
        return {nullptr, error.what()};
    }
}

const BackgroundSound::Loaded& BackgroundSound::loaded()
{
    if (!loaded_) {
        startLoading();
        loaded_ = loading_.get();
    }
    return *loaded_;
}

void BackgroundSound::playCue(const std::string& fileName)
{
    if (Sound* sound = loaded().sound.get())
        sound->playCue(fileName);
}

void BackgroundSound::openVoice(const std::string& path)
{
    Sound* sound = loaded().sound.get();
    if (!sound)
        throw ToolkitError(loaded().failure);
    sound->openVoice(path);
}

void BackgroundSound::playVoice()
{
    if (Sound* sound = loaded().sound.get())
        sound->playVoice();
}

void BackgroundSound::closeVoice()
{
    if (Sound* sound = loaded().sound.get())
        sound->closeVoice();
}
