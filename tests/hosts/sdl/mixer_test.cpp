/*
 * Listens to what the mixer really puts out. The fixture points SDL's disk audio driver at a named
 * pipe and listen() reads the samples from its other end, so the tests judge by loudness. Reading
 * is also what lets the sound go on, so time is measured in samples read. The MP3 check at the end
 * needs no mixer and works on files alone.
 */
#include "hosts/sdl/mixer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <thread>

#include "engine/files.h"
#include "engine/store/replace_file.h"
#include "hosts/sdl/file_checks.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

constexpr char kMusic[] = BRAMBLEDEN_RESOURCES "/BGMusic.mp3";
constexpr char kClick[] = BRAMBLEDEN_RESOURCES "/Tap Button.mp3";
constexpr char kSteps[] = BRAMBLEDEN_RESOURCES "/Footsteps.mp3";
// Samples of both channels are counted, hence the 2.
constexpr std::size_t kSecond = 2 * Mixer::kSampleRate;

bool isHeard(float sample) {
    return std::abs(sample) > 0.002;
}

// SDL's disk driver plays into a pipe, so the sound goes on only as fast as the test listens.
class MixerTest : public testing::Test {
protected:
    MixerTest() {
        const std::string pipe = folder_ / "speaker";
        mkfifo(pipe.c_str(), 0600);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_DISKAUDIOFILE", pipe.c_str(), 1);
        // Opening a pipe waits until both ends are open, so the reading end opens on its own
        // thread while the mixer opens the writing end. The environment must be set before that,
        // as SDL reads it when it opens the device.
        const std::jthread otherEnd([&] { speaker_.open(pipe, std::ios::binary); });
        mixer.emplace();
    }

    ~MixerTest() override {
        // The mixer may be waiting to write to a full pipe, so something must read while it
        // closes. Its closing ends the stream, and with it this thread.
        const std::jthread drain(
            [&] { speaker_.ignore(std::numeric_limits<std::streamsize>::max()); });
        mixer.reset();
    }

    std::vector<float> listen(std::size_t count) {
        std::vector<float> samples(count);
        speaker_.read(reinterpret_cast<char*>(samples.data()), count * sizeof(float));
        return samples;
    }

    // The first second may still hold what was in the pipe.
    bool fallsSilent() {
        listen(kSecond);
        return std::ranges::none_of(listen(3 * kSecond), isHeard);
    }

    std::optional<Mixer> mixer;

private:
    TemporaryFolder folder_;
    std::ifstream speaker_;
};

TEST_F(MixerTest, APauseHoldsWhatPlaysButNotWhatStartsAfterwards) {
    mixer->play(SoundId{1}, kMusic, true, 1);
    mixer->play(SoundId{2}, kSteps, true, 1);
    mixer->pauseAll();
    EXPECT_TRUE(fallsSilent());

    mixer->play(SoundId{3}, kClick, false, 1);
    EXPECT_TRUE(std::ranges::any_of(listen(kSecond), isHeard));
    // Silence after the click shows that the two looping sounds are still held.
    EXPECT_TRUE(fallsSilent());

    mixer->resumeAll();
    EXPECT_FALSE(fallsSilent());
}

TEST_F(MixerTest, ATuneAndAClipAreEachTurnedDownAndStoppedByTheirId) {
    for (const auto& [id, path] : {std::pair{SoundId{1}, kMusic}, {SoundId{2}, kSteps}}) {
        mixer->play(id, path, true, 0);
        EXPECT_TRUE(fallsSilent()) << path;
        mixer->setVolume(id, 1);
        mixer->stop(SoundId::None);
        mixer->stop(SoundId{9});
        EXPECT_FALSE(fallsSilent()) << path;
        mixer->stop(id);
        EXPECT_TRUE(fallsSilent()) << path;
    }
}

TEST_F(MixerTest, TheMusicLoopsWithoutAGap) {
    // Mix_LoadWAV converts to the open device's format, so the bytes divided by the size of a
    // float give the samples in one round.
    const std::size_t length =
        Handle<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(kMusic))->alen / sizeof(float);
    mixer->play(SoundId{1}, kMusic, true, 1);
    // Up to a second before the start, one round, and a second to compare fit within this length.
    const std::vector<float> recording = listen(length + 3 * kSecond);
    const auto start = std::ranges::find_if(recording, isHeard);
    ASSERT_LT(start, recording.begin() + kSecond);

    const auto seam = start + length;
    for (std::size_t i = 0; i < kSecond; ++i) ASSERT_NEAR(seam[i], start[i], 1e-4);
    // The encoder's padding would be a stretch of silence before it.
    EXPECT_TRUE(std::any_of(seam - 200, seam, isHeard));
}

TEST(Mp3Check, AFileThatIsAbsentCutShortOrNoMp3IsMissing) {
    const TemporaryFolder folder;
    EXPECT_TRUE(isWholeMp3(kMusic));
    // Must come before the loop below, which creates this file.
    EXPECT_FALSE(isWholeMp3(folder / "sound.mp3"));
    const std::string whole = readWholeFile(kMusic).value();
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() / 2), std::string(5000, 'x')}) {
        replaceFile(folder / "sound.mp3", bytes);
        EXPECT_FALSE(isWholeMp3(folder / "sound.mp3")) << bytes.size();
    }
}

}  // namespace
}  // namespace brambleden
