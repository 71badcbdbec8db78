/*
 * Edits sound in memory as interleaved samples, with levels in decibels relative to full scale.
 * Times are turned into sample indexes by indexAt, which lands on whole frames, so the channels
 * stay in step. Peak and loudness are measured afresh on each call, so they follow every edit.
 */
#include "tools/bake/sound/track.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace brambleden {
namespace {

constexpr double kSilence = -70;
constexpr double kCeiling = -3;  // Leaves room for the MP3 encoder, and for the music underneath.
// How far a sound may fall short of the wanted loudness before that is an error.
constexpr double kLoudnessTolerance = 2;
constexpr double kMomentSeconds = 0.05;
constexpr double kPauseBelowLoudest = 20;
constexpr double kTrimBelowPeak = 42;

double decibelsOf(double amplitude) {
    // The lower bound stands in for zero, whose logarithm is infinite, so pure silence measures
    // -180.
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

double amplitudeOf(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace

Track::Track(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels) {}

double Track::seconds() const {
    return static_cast<double>(samples_.size()) / channels_ / kRate;
}

double Track::peak() const {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return decibelsOf(highest);
}

double Track::loudness() const {
    const std::size_t moment = indexAt(kMomentSeconds);
    // One more than the full moments, for a remainder at the end.
    std::vector<double> powers(samples_.size() / moment + 1);
    for (std::size_t at = 0; at < samples_.size(); ++at) {
        powers[at / moment] += samples_[at] * samples_[at] / moment;
    }
    // Moments over 20 dB below the loudest count as pauses: 0.1 in amplitude is 0.01 in power. The
    // loudest always stays, so the mean has something to divide by.
    const double pause = std::ranges::max(powers) * std::pow(amplitudeOf(-kPauseBelowLoudest), 2);
    std::erase_if(powers, [&](double power) { return power < pause; });
    return decibelsOf(std::sqrt(std::reduce(powers.begin(), powers.end()) / powers.size()));
}

void Track::amplify(double decibels) {
    const double factor = amplitudeOf(decibels);
    for (float& sample : samples_) sample *= factor;
}

void Track::mix(const Track& other, double atSeconds) {
    std::size_t at = indexAt(atSeconds);
    // Grows the track with silence if the other ends later. Samples are added index by index, so
    // both tracks need the same number of channels.
    samples_.resize(std::max(samples_.size(), at + other.samples_.size()));
    for (const float sample : other.samples_) samples_[at++] += sample;
}

void Track::trim() {
    const double floor = amplitudeOf(peak() - kTrimBelowPeak);
    const auto audible = [&](float sample) { return std::abs(sample) > floor; };
    // Cutting 5 silent samples from a stereo track would swap its sides, so only 4 go.
    const auto wholeFrames = [&](auto count) { return count - count % channels_; };
    const auto tail = std::find_if(samples_.rbegin(), samples_.rend(), audible) - samples_.rbegin();
    samples_.resize(samples_.size() - wholeFrames(tail));
    const auto lead = std::ranges::find_if(samples_, audible) - samples_.begin();
    samples_.erase(samples_.begin(), samples_.begin() + wholeFrames(lead));

    // Short fades avoid clicks at the cuts. Silence has been trimmed to nothing by now, and both
    // lengths are then 0.
    const std::size_t fadeIn = std::min(indexAt(0.002), samples_.size());
    const std::size_t fadeOut = std::min(indexAt(0.02), samples_.size());
    for (std::size_t at = 0; at < fadeIn; ++at) samples_[at] *= 1.0F * at / fadeIn;
    for (std::size_t at = 0; at < fadeOut; ++at) samples_.rbegin()[at] *= 1.0F * at / fadeOut;
}

void Track::loop(double seconds) {
    std::vector<float> round(indexAt(seconds));
    if (round.empty()) throw std::runtime_error("a loop needs a length");
    // What rings on past the end is added to the start: in a loop of 2 seconds, the sound at 2.5
    // lands at 0.5. A shorter sound is filled up with silence.
    for (std::size_t at = 0; at < samples_.size(); ++at) round[at % round.size()] += samples_[at];
    samples_ = std::move(round);
}

void Track::setLoudness(double level) {
    if (peak() < kSilence) throw std::runtime_error("the sound is silent");
    const double wanted = level - loudness();
    const double headroom = kCeiling - peak();
    // With loudness -20 and peak -8, the headroom is 5. A level of -14 wants 6, which is tolerated
    // and gets 5; a level of -12 wants 8 and is refused.
    if (wanted > headroom + kLoudnessTolerance) {
        throw std::runtime_error("the sound would clip at any loudness above " +
                                 std::to_string(std::lround(loudness() + headroom)));
    }
    amplify(std::min(wanted, headroom));
}

std::size_t Track::indexAt(double seconds) const {
    // Rounds to a frame before multiplying by the channels. Negative times count as 0.
    return std::lround(std::max(seconds, 0.0) * kRate) * channels_;
}

}  // namespace brambleden
