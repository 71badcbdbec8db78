/*
 * Finds a sound's file by name, gives each attempt a fresh id, and counts pauses for the device.
 */
#include "engine/audio.h"

#include "engine/assets.h"
#include "engine/files.h"

namespace brambleden {

SoundId Audio::play(const std::string& name, bool loop, float volume) {
    const SoundId id{++lastId_};
    const auto path = files().resourcePath(name);
    if (path && device_.play(id, *path, loop, volume)) return id;
    Assets::reportMissing(name);
    return SoundId::None;
}

void Audio::pauseAll() {
    ++pauses_;
    device_.pauseAll();
}

void Audio::resumeAll() {
    // Two pauses need two resumes. Surplus ones are ignored, so the count never goes below zero.
    if (pauses_ > 0 && --pauses_ == 0) device_.resumeAll();
}

void Audio::uncacheAll() {
    pauses_ = 0;
    device_.uncacheAll();
}

}  // namespace brambleden
