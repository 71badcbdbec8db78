// The machine's sound output. Where there is none, the game plays silently.
//
// Decoding a long voice takes most of a frame, so the mixer is driven from a thread of its own.
#pragma once

#include "hosts/sdl/file_checks.h"
#include "hosts/sdl/mixer.h"
#include "hosts/sdl/worker.h"

namespace brambleden {

class SoundOutput : public AudioDevice {
public:
    bool play(SoundId id, const std::string& path, bool loop, float volume) override {
        if (!isWholeMp3(path)) return false;
        tell(&Mixer::play, id, path, loop, volume);
        return true;
    }
    void setVolume(SoundId id, float volume) override { tell(&Mixer::setVolume, id, volume); }
    void stop(SoundId id) override { tell(&Mixer::stop, id); }
    void stopAll() override { tell(&Mixer::stopAll); }
    void pauseAll() override { tell(&Mixer::pauseAll); }
    void resumeAll() override { tell(&Mixer::resumeAll); }
    void uncacheAll() override { stopAll(); }

private:
    void tell(auto order, auto... arguments) {
        if (mixer_.isOpen()) worker_.post(std::bind_front(order, &mixer_, arguments...));
    }

    Mixer mixer_;
    Worker worker_;
};

}  // namespace brambleden
