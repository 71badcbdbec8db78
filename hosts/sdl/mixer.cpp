/*
 * Sends a sound by its file size either to the single music stream or to a free one of 32
 * channels, and later finds it by its id. The slots own the decoded sounds, and a sound that its
 * last owner lets go is freed and stops. Slots of clips that have run out are cleared when another
 * clip starts or a sound is stopped.
 */
#include "hosts/sdl/mixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <span>

namespace brambleden {
namespace {

// About 23 ms: short enough for a tap's sound to feel immediate.
constexpr int kBufferFrames = 1024;
// A file of more bytes is a tune. The longest voice has a third of that.
constexpr std::uintmax_t kLongestClip = 300'000;

int levelOf(float volume) {
    return std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

// Where loud sounds meet, their peaks are rounded off rather than cut.
void softenPeaks(void*, Uint8* buffer, int bytes) {
    constexpr float kKnee = 0.8f;
    for (float& sample : std::span(reinterpret_cast<float*>(buffer), bytes / sizeof(float))) {
        // A sample of 1 is 0.2 over the knee and comes out near 0.95, while much louder ones draw
        // close to 1.
        const float over = std::abs(sample) - kKnee;
        if (over <= 0) continue;
        sample = std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
    }
}

}  // namespace

Mixer::Mixer() {
    // With no changes allowed, SDL converts for the device itself, so softenPeaks can count on
    // float samples.
    open_ = audio_.isRunning() && Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames,
                                                      nullptr, /*allowed_changes=*/0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(softenPeaks, nullptr);
}

Mixer::~Mixer() {
    if (!open_) return;
    // The sounds must be freed while the audio is still open, and the members are destroyed only
    // after this body.
    stopAll();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::play(SoundId id, const std::string& path, bool loop, float volume) {
    const int repeats = loop ? -1 : 0;
    std::error_code ignored;
    const bool isTune = std::filesystem::file_size(path, ignored) > kLongestClip;
    isTune ? startTune(id, path, repeats, volume) : startClip(id, path, repeats, volume);
}

void Mixer::startTune(SoundId id, const std::string& path, int repeats, float volume) {
    tune_ = {id, decltype(Tune::stream)(Mix_LoadMUS(path.c_str()))};
    Mix_VolumeMusic(levelOf(volume));
    if (tune_.stream) Mix_PlayMusic(tune_.stream.get(), repeats);
}

void Mixer::startClip(SoundId id, const std::string& path, int repeats, float volume) {
    // Looked up before ended clips are released, so a clip that has just run out can lend its
    // samples instead of being decoded again.
    const std::shared_ptr<Mix_Chunk> samples = samplesOf(path);
    releaseEndedClips();
    const int channel = channelOf(SoundId::None);
    // With every channel busy, one sound more would not be heard anyway.
    if (!samples || channel == kChannels) return;
    channels_[channel] = {id, path, samples};
    Mix_Volume(channel, levelOf(volume));
    Mix_PlayChannel(channel, samples.get(), repeats);
}

std::shared_ptr<Mix_Chunk> Mixer::samplesOf(const std::string& path) const {
    const auto inUse = std::ranges::find(channels_, path, &Channel::path);
    if (inUse != channels_.end()) return inUse->samples;
    return {Mix_LoadWAV(path.c_str()), Mix_FreeChunk};
}

void Mixer::releaseEndedClips() {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!Mix_Playing(channel)) channels_[channel] = {};
    }
}

int Mixer::channelOf(SoundId id) const {
    return std::ranges::find(channels_, id, &Channel::id) - channels_.begin();
}

void Mixer::setVolume(SoundId id, float volume) {
    // Free channels carry None as their id, so it would otherwise match one of them.
    if (id == SoundId::None) return;
    if (id == tune_.id) Mix_VolumeMusic(levelOf(volume));
    if (const int channel = channelOf(id); channel < kChannels)
        Mix_Volume(channel, levelOf(volume));
}

void Mixer::stop(SoundId id) {
    if (id == tune_.id) tune_ = {};
    // Another channel may share the samples and keep them alive, so the channel is halted
    // explicitly before its slot is cleared.
    if (const int channel = channelOf(id); channel < kChannels) Mix_HaltChannel(channel);
    releaseEndedClips();
}

void Mixer::stopAll() {
    tune_ = {};
    channels_ = {};
}

void Mixer::pauseAll() {
    Mix_PauseMusic();
    Mix_Pause(-1);
}

void Mixer::resumeAll() {
    Mix_ResumeMusic();
    Mix_Resume(-1);
}

}  // namespace brambleden
