// Plays sounds with SDL_mixer. A tune is streamed, one at a time; every other
// sound is decoded whole and plays on a channel of its own.
#pragma once

#include <SDL_mixer.h>

#include <array>

#include "engine/ports/audio_device.h"
#include "hosts/sdl/sdl_view.h"

namespace brambleden {

class Mixer {
public:
    // It plays pairs of left and right float samples at this rate.
    static constexpr int kSampleRate = 44100;

    Mixer();
    ~Mixer();

    // False on a machine that has no sound. Such a mixer must not be played.
    bool isOpen() const { return open_; }

    void play(SoundId id, const std::string& path, bool loop, float volume);
    void setVolume(SoundId id, float volume);
    void stop(SoundId id);
    void stopAll();
    void pauseAll();
    void resumeAll();

private:
    static constexpr int kChannels = 32;

    // Letting go of a sound also stops it.
    struct Tune {
        SoundId id = SoundId::None;
        Handle<Mix_Music, Mix_FreeMusic> stream;
    };
    struct Channel {
        SoundId id = SoundId::None;
        std::string path;
        std::shared_ptr<Mix_Chunk> samples;
    };

    void startTune(SoundId id, const std::string& path, int repeats, float volume);
    void startClip(SoundId id, const std::string& path, int repeats, float volume);
    std::shared_ptr<Mix_Chunk> samplesOf(const std::string& path) const;
    void releaseEndedClips();
    // kChannels when the sound plays on none.
    int channelOf(SoundId id) const;

    Subsystem audio_{SDL_INIT_AUDIO};
    bool open_ = false;
    Tune tune_;
    std::array<Channel, kChannels> channels_;
};

}  // namespace brambleden
