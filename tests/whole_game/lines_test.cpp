// With the real fonts, pictures and clips: every line in a bubble or on the board can be read, and
// its voice has ended when the bubble or the board begins to close.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/kit/chain_board.h"
#include "app/kit/speech_bubble.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/graph/label.h"
#include "hosts/sdl/mixer.h"
#include "tests/support/paper.h"
#include "tests/support/whole_game.h"

namespace brambleden {
namespace {

// In layer units, of which the default window shows four in three pixels.
constexpr double kSmallestReadable = 20;

// How the names of the clips in which somebody says a line begin. A cheer has no line.
std::vector<std::string> voiceNames() {
    std::vector<std::string> names;
    std::ifstream table(sourcePath("art/sounds/voices.txt"));
    for (std::string row; std::getline(table, row);) {
        std::string file, bar, speaker;
        std::istringstream(row) >> file >> bar >> speaker;
        if (file.ends_with(".mp3") && speaker != "cheer")
            names.push_back(file.substr(0, file.find('{')));
    }
    return names;
}

// In seconds. It needs an open mixer.
double lengthOf(const std::string& clip) {
    const Handle<Mix_Chunk, Mix_FreeChunk> sound(Mix_LoadWAV(files().resourcePath(clip)->c_str()));
    return sound->alen / (2.0 * sizeof(float) * Mixer::kSampleRate);
}

// From its descender to a capital's height.
std::vector<Vec2> cornersOfLetters(const Label& label) {
    return cornersOfLetters(label, kHandFont, -0.2, 0.7);
}

// Whether every letter stands on the pale inside of the picture.
bool liesOnPaper(const Label& label, const Sprite& box) {
    return Paper(box, 190).isPaleAtAll(cornersOfLetters(label));
}

bool liesOnScreen(const Label& label) {
    const Rect screen{{0, 0}, director().visibleSize()};
    return std::ranges::all_of(cornersOfLetters(label),
                               [&](Vec2 corner) { return screen.contains(corner); });
}

// Follows each line from its first letter until its box begins to close.
class Proofreader {
public:
    Playtest game{{.afterFrame = [this](Engine&) { watch(); }}};
    // By their measure, the worst first.
    std::multimap<double, std::string> sizes;
    std::multimap<double, std::string> secondsToSpare;

private:
    struct Reading {
        std::string text;
        Vec2 corner;  // of its box, a frame ago
        double began = 0;
        double voiceEnds = 0;
        bool isOpen = false;
        bool isRead = false;
    };

    void watch() {
        if (std::exchange(scene_, director().shownScene()) != director().shownScene()) {
            readings_.clear();
        }
        director().shownScene()->forEachVisible([this](Node& node) {
            if (typeid(node) == typeid(Label)) follow(static_cast<Label&>(node));
        });
        const auto& lines = game.trace().lines();
        for (; linesRead_ < lines.size(); ++linesRead_) {
            std::string event, clip;
            std::istringstream(lines[linesRead_]) >> event >> clip;
            const auto isThis = [&](const std::string& name) { return clip.starts_with(name); };
            if (event == "sound" && std::ranges::any_of(voices_, isThis)) hear(clip);
        }
    }

    void follow(const Label& label) {
        const auto* box = dynamic_cast<const Sprite*>(label.parent());
        if (!dynamic_cast<const SpeechBubble*>(box) && !dynamic_cast<const ChainBoard*>(box))
            return;

        const Vec2 corner = box->transform()({0, 0});
        Reading& reading = readings_[&label];
        const bool hasMoved = std::exchange(reading.corner, corner) != corner;
        if (hasMoved || label.text() != reading.text) close(reading);
        if (label.text() != reading.text) {
            reading = {.text = label.text(),
                       .corner = corner,
                       .began = game.clock(),
                       .isOpen = !label.text().empty()};
        } else if (!hasMoved && box->scaleX() > 0 && !std::exchange(reading.isRead, true)) {
            read(label, *box);
        }
    }

    void read(const Label& label, const Sprite& box) {
        if (label.text().empty()) return;
        sizes.emplace(label.layout().fontSize * box.scaleX(), label.text());
        EXPECT_TRUE(liesOnPaper(label, box)) << label.text();
        EXPECT_TRUE(liesOnScreen(label)) << label.text();
    }

    // It belongs to the line that began last.
    void hear(const std::string& clip) {
        Reading* latest = nullptr;
        for (auto& [label, reading] : readings_) {
            if (reading.isOpen && (!latest || reading.began > latest->began)) latest = &reading;
        }
        EXPECT_GE(game.clock(), voiceEnds_) << clip << " talks over the voice before it";
        voiceEnds_ = game.clock() + lengthOf(clip);
        if (latest) latest->voiceEnds = voiceEnds_;
    }

    void close(Reading& reading) {
        if (!std::exchange(reading.isOpen, false) || reading.voiceEnds == 0) return;
        secondsToSpare.emplace(game.clock() - reading.voiceEnds, reading.text);
    }

    const std::vector<std::string> voices_ = voiceNames();
    const Scene* scene_ = nullptr;
    std::map<const Label*, Reading> readings_;
    std::size_t linesRead_ = 0;
    double voiceEnds_ = 0;
};

void expectAtLeast(double limit, const std::multimap<double, std::string>& lines, const char* what,
                   std::size_t fewestLines = 100) {
    ASSERT_GT(lines.size(), fewestLines);
    std::cout << "Of " << lines.size() << " lines, these have the least " << what << ":\n";
    int shown = 0;
    for (const auto& [measure, text] : lines) {
        if (++shown <= 5) std::cout << "  " << measure << '\t' << text << '\n';
        EXPECT_GE(measure, limit) << text;
    }
}

TEST(Lines, FitTheirBoxesAndOutlastTheirVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Mixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    Proofreader reader;
    EXPECT_TRUE(finishesBothRounds(reader.game));
    expectAtLeast(kSmallestReadable, reader.sizes, "size");
    expectAtLeast(0, reader.secondsToSpare, "time after the voice");
}

// A game won at every step never lets the time run out, and so never shows these boards.
TEST(Lines, OfTheBoardsWhenTimeRunsOutFitToo) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Mixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    struct Row {
        const char* script;
        const char* line;
    };
    constexpr Row kRows[] = {
        {"open DressUpD\n wait 140", "you should go on the dance stage."},
        {"open DressUpR\n wait 140", "you should go on the Ramp Walk stage."},
        {"open Makeup\n wait 80", "Your makeup is complete please be ready for dress-up."},
        {"open Makeup2\n wait 80", "Your Makeup is complete please be ready for dress-up."},
        {"set RSCENENO 8\n open R2Story1\n wait 140", "you should go for interview."},
        {"open Photoshoot\n auto 100 sound R2BoardSnd6.mp3\n wait 200",
         "You could not take 10 photos in given time."},
        {"open Photoshoot2\n auto 100 sound R2BoardSnd33.mp3\n wait 140",
         "You could not take 1 photo in given time."},
    };
    std::multimap<double, std::string> sizes, secondsToSpare;
    for (const Row& row : kRows) {
        Proofreader reader;
        EXPECT_TRUE(reader.game.run(row.script)) << row.script;
        EXPECT_TRUE(std::ranges::any_of(reader.sizes, [&](const auto& read) {
            return read.second.find(row.line) != std::string::npos;
        })) << row.line;
        sizes.insert(reader.sizes.begin(), reader.sizes.end());
        secondsToSpare.insert(reader.secondsToSpare.begin(), reader.secondsToSpare.end());
    }
    expectAtLeast(kSmallestReadable, sizes, "size", std::size(kRows));
    expectAtLeast(0, secondsToSpare, "time after the voice", 0);
}

}  // namespace
}  // namespace brambleden
