/*
 * Loads the sound module on a thread of its own, started after the window's first paint, and
 * passes each call on to the Sound it creates. A call that comes before loading has ended waits
 * for it; one that comes before the paint starts it. The outcome, a Sound or the text of the
 * failure, is kept for all later calls.
 */
#include "background_sound.h"

#include "after_first_paint.h"
#include "data/program_error.h"

#include <dlfcn.h>

BackgroundSound::BackgroundSound(std::string modulePath) : modulePath_(std::move(modulePath)) {}

void BackgroundSound::loadAfterFirstPaint(QWidget& window)
{
    afterFirstPaint(window, [this] { startLoading(); });
}

void BackgroundSound::startLoading()
{
    // After get() the future is no longer valid, so loaded_ is tested too; otherwise the module
    // would be loaded again.
    if (!loading_.valid() && !loaded_)
        loading_ = std::async(std::launch::async, &BackgroundSound::load, modulePath_);
}

BackgroundSound::Loaded BackgroundSound::load(const std::string& modulePath)
{
    // Never closed: the libraries under the module expect to stay loaded.
    void* module = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, ::dlerror()};
    using Create = Sound* (*)();
    auto create = reinterpret_cast<Create>(::dlsym(module, EntryPoint));
    if (!create)
        return {nullptr, ::dlerror()};
    // An exception becomes failure text here; rethrown by get(), it would leave loaded_ empty.
    try {
        return {std::unique_ptr<Sound>(create()), {}};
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
    // Only opening a voice reports the failure; the other calls do nothing without a sound.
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
