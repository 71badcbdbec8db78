/*
 * Opens SDL's default sound device and lets it pull samples from the mixer through feed(), which
 * SDL calls on its own audio thread. If no device opens, device() hands out the silent one.
 */
#include "hosts/sdl/sound_output.h"

namespace brambleden {
namespace {

// About 23 ms: short enough for a tap's sound to feel immediate.
constexpr Uint16 kBufferFrames = 1024;

void feed(void* mixer, Uint8* buffer, int bytes) {
    // SDL counts bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

}  // namespace

SoundOutput::SoundOutput() {
    const SDL_AudioSpec wanted{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = kBufferFrames,
                               .callback = feed,
                               .userdata = &mixer_};
    if (audio_.isRunning()) output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused.
    if (output_) SDL_PauseAudioDevice(output_, 0);
}

SoundOutput::~SoundOutput() {
    if (output_) SDL_CloseAudioDevice(output_);
}

AudioDevice& SoundOutput::device() {
    if (output_) return mixer_;
    return silence_;
}

}  // namespace brambleden
