// Sound as samples, and the few things that every sound needs before it is fit to ship.
#pragma once

#include <vector>

namespace brambleden {

// Levels are in decibels below full scale.
class Track {
public:
    static constexpr int kRate = 44100;

    explicit Track(std::vector<float> samples = {}, int channels = 1);

    const std::vector<float>& samples() const { return samples_; }  // Channels interleaved.
    int channels() const { return channels_; }
    double seconds() const;
    double peak() const;
    // The mean level of the moments that sound; pauses do not count.
    double loudness() const;

    void amplify(double decibels);
    void mix(const Track& other, double atSeconds);

    // Cuts the silence from both ends and softens the cuts.
    void trim();
    // Makes a loop of this length: whatever rings on past the end is heard over the beginning.
    void loop(double seconds);
    // Throws if the track is silent, or too spiky to be that loud without clipping.
    void setLoudness(double level);

private:
    std::size_t indexAt(double seconds) const;

    std::vector<float> samples_;
    int channels_;
};

}  // namespace brambleden
