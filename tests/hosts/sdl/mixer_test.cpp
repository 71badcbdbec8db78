#include "hosts/sdl/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/store/replace_file.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

constexpr char kMusic[] = BRAMBLEDEN_RESOURCES "/BGMusic.mp3";
constexpr char kClick[] = BRAMBLEDEN_RESOURCES "/Tap Button.mp3";
constexpr std::size_t kSecond = 2 * kSampleRate;

float peakOfNextSecond(Mixer& mixer) {
    std::vector<float> samples(kSecond);
    mixer.mix(samples);
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

TEST(Mixer, APauseHoldsWhatPlaysButNotWhatStartsAfterwards) {
    Mixer mixer;
    ASSERT_TRUE(mixer.play(SoundId{1}, kMusic, true, 1));
    mixer.pauseAll();
    EXPECT_EQ(peakOfNextSecond(mixer), 0);

    mixer.play(SoundId{2}, kClick, false, 1);
    EXPECT_GT(peakOfNextSecond(mixer), 0.01);
    peakOfNextSecond(mixer);
    EXPECT_EQ(peakOfNextSecond(mixer), 0);

    mixer.resumeAll();
    EXPECT_GT(peakOfNextSecond(mixer), 0.01);
    mixer.setVolume(SoundId{1}, 0);
    EXPECT_EQ(peakOfNextSecond(mixer), 0);
    mixer.setVolume(SoundId{1}, 1);
    mixer.stop(SoundId{1});
    EXPECT_EQ(peakOfNextSecond(mixer), 0);
}

TEST(Mp3Stream, TheMusicLoopsWithoutAGap) {
    std::vector<float> once(120 * kSecond);
    once.resize(Mp3Stream::open(kMusic)->read(once, false));

    std::vector<float> looped(once.size() + kSecond);
    ASSERT_EQ(Mp3Stream::open(kMusic)->read(looped, true), looped.size());
    for (std::size_t i = 0; i < kSecond; ++i) ASSERT_NEAR(looped[once.size() + i], once[i], 1e-4);

    // The encoder's padding would be a stretch of silence on either side of the seam.
    const auto isHeard = [](float sample) { return std::abs(sample) > 0.002; };
    const auto seam = looped.begin() + once.size();
    EXPECT_TRUE(std::any_of(seam - 200, seam, isHeard));
    EXPECT_TRUE(std::any_of(seam, seam + 200, isHeard));
}

TEST(Mp3Stream, AFileThatIsAbsentCutShortOrNoMp3IsMissing) {
    const TemporaryFolder folder;
    EXPECT_FALSE(Mp3Stream::open(folder / "sound.mp3"));
    const std::string whole = readWholeFile(kMusic).value();
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), std::string(5000, 'x')}) {
        replaceFile(folder / "sound.mp3", bytes);
        EXPECT_FALSE(Mp3Stream::open(folder / "sound.mp3")) << bytes.size();
    }
}

}  // namespace
}  // namespace brambleden
