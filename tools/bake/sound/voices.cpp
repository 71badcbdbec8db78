/*
 * Turns a table of spoken lines into bake jobs that have flite say them within a time limit. Rows
 * are read in order, and speakers, spellings and lists count only for the clips below them. Each
 * job holds a finished clip, and when it runs the speech is made again, faster each time, until it
 * fits.
 */
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/files.h"
#include "tools/bake/sound/sounds.h"
#include "tools/bake/sound/studio.h"
#include "tools/bake/sound/table.h"

namespace brambleden {
namespace {

constexpr double kLoudness = -20;
// Measured against the speaker's own pace, over all attempts together.
constexpr double kMostHurry = 1.3;

struct Speaker {
    std::string voice;
    double pitch = 0;  // Hz
    double range = 0;  // Hz
    double youth = 1;  // Above 1 the voice comes from a smaller throat.
    double pace = 1;
};

struct Clip {
    Speaker speaker;
    double limit = 0;  // Seconds
    std::string words;
};

// The search goes on behind the inserted text, so a replacement may contain what it replaces: "a"
// to "aa" turns "aba" into "aabaa".
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Playing the speech faster raises the formants; flite makes up for it in pitch and pace.
Track speak(const Studio& studio, const Clip& clip, double hurry) {
    const auto& [voice, pitch, range, youth, pace] = clip.speaker;
    const auto speech = studio.file("speech.wav");
    // With a pitch of 300 and a youth of 1.2, flite is asked for 250 Hz and 1.2 times the length.
    // Playing that 1.2 times as fast gives 300 Hz at the intended pace.
    studio.run({"flite", "-voice", voice,                                              //
                "--setf", "int_f0_target_mean=" + std::to_string(pitch / youth),       //
                "--setf", "int_f0_target_stddev=" + std::to_string(range / youth),     //
                "--setf", "duration_stretch=" + std::to_string(youth / pace / hurry),  //
                "-t", clip.words, "-o", speech});
    Track track =
        studio.sox({speech}, "gain -12 speed " + std::to_string(youth) + " rate 44100 highpass 80");
    track.trim();
    return track;
}

void record(const Clip& clip, const std::filesystem::path& to) {
    const Studio studio;
    double hurry = 1;
    Track track = speak(studio, clip, hurry);
    while (track.seconds() > clip.limit) {
        // Speech of 3.3 s for a limit of 3 s gives a hurry of 1.01 * 1.1 = 1.111. The extra
        // hundredth makes hurry grow on every round, so the loop ends in a fit or in the error.
        hurry *= 1.01 * track.seconds() / clip.limit;
        if (hurry > kMostHurry)
            throw std::runtime_error("too many words for the time: " + clip.words);
        track = speak(studio, clip, hurry);
    }
    track.setLoudness(kLoudness);
    studio.writeMp3(track, to);
}

class Script {
public:
    void read(const Row& row) {
        const std::string& kind = row.text(0);
        if (kind == "speaker") {
            speakers_[row.text(1)] = {row.text(2), row.number(3), row.number(4), row.number(5),
                                      row.number(6)};
        } else if (kind == "say") {
            spellings_[row.text(1)] = row.text(2);
        } else if (kind == "each") {
            lists_[row.text(1)] = wordsOf(row.text(2));
        } else {
            // Any other first field is the name of a clip.
            readClips(row);
        }
    }

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    void readClips(const Row& row) {
        // The placeholder is looked for in the clip's name only, but replaced in the whole row.
        // With the values one and two for N, a clip count_N becomes count_one and count_two. The
        // first list that fits, in the order of the map's keys, is the one used.
        for (const auto& [placeholder, values] : lists_) {
            if (row.text(0).find(placeholder) == std::string::npos) continue;
            for (const auto& value : values)
                readClip(Row(replaced(row.line(), placeholder, value)));
            return;
        }
        readClip(row);
    }

    void readClip(const Row& row) {
        // Checked first, because [] would quietly add an empty speaker.
        if (!speakers_.contains(row.text(1))) row.refuse("unknown speaker");
        Clip clip{speakers_[row.text(1)], row.number(2), row.text(3)};
        // Spellings apply in the order of their keys, each to the result of those before, and
        // inside longer words too.
        for (const auto& [word, spelling] : spellings_)
            clip.words = replaced(clip.words, word, spelling);

        const auto& [voice, pitch, range, youth, pace] = clip.speaker;
        std::ostringstream ingredients;
        // The words go in as respelled and the speaker as values, so a changed spelling or voice
        // alters this text just for the clips that use it.
        ingredients << voice << ' ' << pitch << ' ' << range << ' ' << youth << ' ' << pace << ' '
                    << clip.limit << ' ' << clip.words;
        jobs_.push_back(
            {row.text(0), ingredients.str(), [clip](const auto& to) { record(clip, to); }});
    }

    std::map<std::string, Speaker> speakers_;
    std::map<std::string, std::string> spellings_;
    std::map<std::string, std::vector<std::string>> lists_;
    std::vector<Job> jobs_;
};

}  // namespace

std::vector<Job> readVoices(const std::filesystem::path& file) {
    Script script;
    for (const auto& line : linesOf(readWhole(file))) script.read(Row(line));
    return script.jobs();
}

}  // namespace brambleden
