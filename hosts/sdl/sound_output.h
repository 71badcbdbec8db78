// The machine's sound output. Where there is none, the game plays silently.
#pragma once

#include "hosts/sdl/mixer.h"
#include "hosts/sdl/sdl_view.h"
#include "hosts/sdl/silent_audio.h"

namespace brambleden {

class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();

    AudioDevice& device();

private:
    Subsystem audio_{SDL_INIT_AUDIO};
    Mixer mixer_;
    SilentAudio silence_;
    SDL_AudioDeviceID output_ = 0;
};

}  // namespace brambleden
