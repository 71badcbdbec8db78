/*
 * Turns a file of tunes in ABC notation into bake jobs. The text is split at its X: lines, and a
 * directive inside each tune gives the name, the loudness and, for a loop, the length. Nothing
 * sounds until a job runs: then its score becomes MIDI, then samples, which are trimmed or looped,
 * levelled and written as MP3.
 */
#include <stdexcept>

#include "tools/bake/core/files.h"
#include "tools/bake/sound/sounds.h"
#include "tools/bake/sound/studio.h"
#include "tools/bake/sound/table.h"

namespace brambleden {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::string_view kDirective = "%%bake ";
constexpr double kLongestRing = 3;  // Seconds that the last notes of a loop may sound on.

Track perform(const Studio& studio, const std::string& score) {
    writeWhole(studio.file("tune.abc"), score);
    // A bar of the wrong length is only a warning to abc2midi, but puts the voices out of step.
    const auto said =
        studio.run({"abc2midi", studio.file("tune.abc"), "-o", studio.file("tune.mid")});
    if (said.find("Error") != said.npos || said.find("Warning") != said.npos) {
        throw std::runtime_error(said);
    }
    studio.run({"fluidsynth", "-niq", "-g", "0.3", "-r", std::to_string(Track::kRate),  //
                "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6",     //
                "-O", "float", "-F", studio.file("tune.wav"), kSoundFont, studio.file("tune.mid")});
    return studio.sox({studio.file("tune.wav")}, "highpass 40", 2);
}

// The directive is: name | loudness | seconds, if it loops.
void record(const std::string& score, const Row& directive, const std::filesystem::path& to) {
    const Studio studio;
    Track track = perform(studio, score);
    // The trimmed copy tells how long the tune sounds. A loop is still made from the untrimmed
    // track, because trimming would move its beginning.
    Track heard = track;
    heard.trim();
    if (directive.size() > 2) {
        const double length = directive.number(2);
        // A loop of 60 s needs a tune that sounds for 59 to 63 s.
        if (heard.seconds() < length - 1 || heard.seconds() > length + kLongestRing) {
            directive.refuse("the tune sounds for " + std::to_string(heard.seconds()) + " s");
        }
        track.loop(length);
    } else {
        track = heard;
    }
    track.setLoudness(directive.number(1));
    studio.writeMp3(track, to);
}

}  // namespace

std::vector<Job> readTunes(const std::filesystem::path& file) {
    std::vector<std::string> scores;
    for (const auto& line : linesOf(readWhole(file))) {
        // Lines above the first X: belong to no tune and are dropped.
        if (line.starts_with("X:")) scores.emplace_back();
        if (!scores.empty()) scores.back() += line + '\n';
    }

    std::vector<Job> jobs;
    for (const auto& score : scores) {
        const auto at = score.find(kDirective);
        if (at == score.npos) {
            throw std::runtime_error("no %%bake line in " + score.substr(0, score.find('\n')));
        }
        // The search for the line's end can't fail, since every line was given its '\n' above.
        const auto start = at + kDirective.size();
        const Row directive(score.substr(start, score.find('\n', start) - start));
        // The job copies score and directive, as it outlives both.
        jobs.push_back(
            {directive.text(0), score, [=](const auto& to) { record(score, directive, to); }});
    }
    return jobs;
}

}  // namespace brambleden
