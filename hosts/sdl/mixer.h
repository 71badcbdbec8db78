// Adds up the sounds that are playing. The game drives it from one thread, a speaker from another.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/ports/audio_device.h"
#include "hosts/sdl/mp3_stream.h"

namespace brambleden {

class Mixer : public AudioDevice {
public:
    bool play(SoundId id, const std::string& path, bool loop, float volume) override;
    void setVolume(SoundId id, float volume) override;
    void stop(SoundId id) override;
    void stopAll() override;
    void pauseAll() override { setPaused(true); }
    void resumeAll() override { setPaused(false); }
    void uncacheAll() override { stopAll(); }

    // Fills the buffer with what comes next.
    void mix(std::span<float> samples);

private:
    struct Sound {
        Mp3Stream stream;
        bool loop = false;
        float volume = 1;
        bool paused = false;
    };

    void setPaused(bool paused);
    // False once the sound has ended.
    bool addTo(std::span<float> samples, Sound& sound);

    std::mutex mutex_;
    std::map<SoundId, Sound> sounds_;
    std::vector<float> decoded_;
};

}  // namespace brambleden
