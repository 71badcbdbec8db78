#include "hosts/sdl/mixer.h"

#include <algorithm>
#include <cmath>

namespace brambleden {
namespace {

// Where loud sounds meet, their peaks are rounded off rather than cut.
float softened(float sample) {
    constexpr float kKnee = 0.8f;
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(over / (1 - kKnee)), sample);
}

}  // namespace

bool Mixer::play(SoundId id, const std::string& path, bool loop, float volume) {
    std::optional<Mp3Stream> stream = Mp3Stream::open(path);
    if (!stream) return false;
    const std::scoped_lock lock(mutex_);
    sounds_.emplace(id, Sound{std::move(*stream), loop, volume});
    return true;
}

void Mixer::setVolume(SoundId id, float volume) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = sounds_.find(id); found != sounds_.end()) found->second.volume = volume;
}

void Mixer::stop(SoundId id) {
    const std::scoped_lock lock(mutex_);
    sounds_.erase(id);
}

void Mixer::stopAll() {
    const std::scoped_lock lock(mutex_);
    sounds_.clear();
}

void Mixer::setPaused(bool paused) {
    const std::scoped_lock lock(mutex_);
    for (auto& [id, sound] : sounds_) sound.paused = paused;
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (auto entry = sounds_.begin(); entry != sounds_.end();) {
        entry = addTo(samples, entry->second) ? std::next(entry) : sounds_.erase(entry);
    }
    std::ranges::transform(samples, samples.begin(), softened);
}

bool Mixer::addTo(std::span<float> samples, Sound& sound) {
    if (sound.paused) return true;
    decoded_.resize(samples.size());
    const std::size_t count = sound.stream.read(decoded_, sound.loop);
    for (std::size_t i = 0; i < count; ++i) samples[i] += decoded_[i] * sound.volume;
    return count == samples.size();
}

}  // namespace brambleden
