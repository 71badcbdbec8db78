// Sound for a machine that has none: it only checks that each file could be played.
#pragma once

#include "engine/ports/audio_device.h"
#include "hosts/sdl/file_checks.h"

namespace brambleden {

class SilentAudio : public AudioDevice {
public:
    bool play(SoundId, const std::string& path, bool, float) override { return isWholeMp3(path); }
    void setVolume(SoundId, float) override {}
    void stop(SoundId) override {}
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}
    void uncacheAll() override {}
};

}  // namespace brambleden
