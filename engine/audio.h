// Plays sounds by their resource names. A missing sound is silent.
#pragma once

#include <string>

#include "engine/ports/audio_device.h"

namespace brambleden {

class Audio {
public:
    explicit Audio(AudioDevice& device) : device_(device) {}

    SoundId play(const std::string& name, bool loop, float volume);
    void setVolume(SoundId id, float volume) { device_.setVolume(id, volume); }
    void stop(SoundId id) { device_.stop(id); }
    void stopAll() { device_.stopAll(); }
    // Pauses nest: the game may go to the background while a dialog already holds the sound.
    void pauseAll();
    void resumeAll();
    // Stops everything, paused or not, and lets go of the decoded sounds.
    void uncacheAll();

private:
    AudioDevice& device_;
    int lastId_ = 0;
    int pauses_ = 0;
};

Audio& audio();

}  // namespace brambleden
