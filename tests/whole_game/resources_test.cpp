// Every file that the game's code names is there and loads, also those that one run never meets.
// The names are read from the sources themselves.
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/particles/particle_effect.h"
#include "engine/text.h"
#include "scenes/dressup/catalogue.h"
#include "tests/support/whole_game.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

Words numbers(int first, int last, const std::string& before = "") {
    Words words;
    for (int n = std::min(first, last); n <= std::max(first, last); ++n) {
        words.push_back(before + std::to_string(n));
    }
    return words;
}

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// What goes into the place of a pattern's conversions, all of them together. A pattern that is
// given its numbers on the spot, by frames() or randomInt(), needs no row.
std::map<std::string, Words> fillings() {
    const Words names(std::begin(kFirstNames), std::end(kFirstNames));
    const Words winners = names + Words{"Lizza", "Anna"};
    const Words eyesAndCheeks =
        numbers(1, 10, "1") + numbers(1, 10, "2") + numbers(1, 10, "3") + numbers(1, 10, "5");
    const Words lipsticks = numbers(1, 10, "4");
    const Words designs = numbers(31, 34) + numbers(41, 44);

    std::map<std::string, Words> rows = {
        // The photos that the game writes itself
        {"screenshot%d.png", {}},
        {"Album1%d.png", {}},
        {"Album2%d.png", {}},

        {"MainGirl%s.mp3", names},
        {"R2V5PhilipeName%s.mp3", names},
        {"R2InterMainGirlName%s.mp3", names},
        {"AnchorSnd5%s.mp3", winners},
        {"R2Ramp2AnchorName%s.mp3", winners},

        {"MakeupPnlBtn%i%i.png", eyesAndCheeks + lipsticks},
        {"MakeupPnlUse%i%i.png", eyesAndCheeks},
        {"MakeupPnlUse%i%i1.png", lipsticks},
        {"MakeupCharEB%i.png", numbers(1, 10)},
        {"JudgePenalBtn%i%i.png", designs},
        {"JudgeUseItem%i%i.png", designs},
        {"HTPTap1%i.png", numbers(1, 3)},
        {"HTPTap2%i.png", numbers(1, 3)},
        {"ScorePopChar%i.png", numbers(2, 3)},
        {"PhotoBGB1%i.png", numbers(1, 10)},
        {"Magazine%iB.png", numbers(1, 2)},
        {"Magazine%iF.png", numbers(1, 2)},
    };
    for (const ShopCategory& category : ShopCatalogue()) {
        const auto extend = [&](const char* pattern, const std::string& before) {
            rows[pattern] = rows[pattern] + numbers(1, category.itemCount(), before);
        };
        extend("TabPopItem%i%iP%i.png", format("%i%iP", category.tab, category.number));
        extend(category.tab == kRampTab ? "DressPnlBtn1%i%i.png" : "DressPenalBtn2%i%i.png",
               std::to_string(category.number));
    }
    return rows;
}

// Patterns whose files every visit to their scene asks for, so that a playthrough meets them all.
const std::set<std::string> kAlwaysMet = {
    "BodyToolP%i.png",        "CmnAlbumPage%i1.png",    "CmnAlbumPage%i2.png",
    "Dance2BeatTap1%i.png",   "Dance2BeatTap2%i.png",   "DancePoseBtn%i.png",
    "Dressup2Curtain1%i.png", "Dressup2Curtain2%i.png", "JudgePenalBtn%i.png",
    "JudgePenalBtn3%i.png",   "MSLight%zu.png",         "MSTitle%i.png",
    "MakeupPnlBtn%i.png",     "PhaseCompPar%i.plist",   "R2DaySnd%i.mp3",
    "Ramp2Light%i.png",       "Ramp2LightB%i.png",      "Ramp2LightF%i.png",
    "RampWallLight%i.png",    "SpaEyeBrowF%i.png",      "SwimNumber%i.png",
    "TabPopItem%i%i.png",     "YogaPose%i.png",
};

// Every file that the sources name, and the patterns that nothing is known of.
class NamedFiles {
public:
    NamedFiles() {
        for (const char* folder : {"engine", "app", "scenes"}) {
            for (const fs::path& source : fs::recursive_directory_iterator(sourcePath(folder))) {
                scan(readWholeFile(source).value_or(""));
            }
        }
    }

    std::set<std::string> files;
    std::set<std::string> unknownPatterns;

private:
    void scan(const std::string& source) {
        // A comment, the end of a name, or a whole name with the numbers that may follow it.
        static const std::regex kName(
            R"re(//.*|\+ "[^"]*"|"(\w[^"\n]*\.(?:png|mp3|plist|otf|ttf))"(?:,\s+(?:randomInt\()?(\d+),\s+(\d+)\))?)re");
        for (std::sregex_iterator at(source.begin(), source.end(), kName), end; at != end; ++at) {
            const std::smatch& match = *at;
            if (!match[1].matched) continue;
            const std::string name = match[1];
            if (name.find('%') == name.npos) {
                files.insert(name);
            } else if (fillings_.contains(name)) {
                fill(name, fillings_[name]);
            } else if (match[2].matched) {
                fill(name, numbers(std::stoi(match[2]), std::stoi(match[3])));
            } else if (!kAlwaysMet.contains(name)) {
                unknownPatterns.insert(name);
            }
        }
    }

    void fill(const std::string& pattern, const Words& words) {
        const std::string head = pattern.substr(0, pattern.find('%'));
        const std::string tail = pattern.substr(pattern.rfind('%') + 2);
        for (const std::string& word : words) files.insert(head + word + tail);
    }

    std::map<std::string, Words> fillings_ = fillings();
};

void load(const std::string& name) {
    if (name.ends_with(".png")) {
        assets().picture(name);
    } else if (name.ends_with(".mp3")) {
        audio().play(name, /*loop=*/false, 1);
    } else if (name.ends_with(".plist")) {
        ParticleEffect::load(name);
    } else {
        assets().font(name);
    }
}

TEST(Resources, EveryFileThatTheCodeCanAskForLoads) {
    const NamedFiles named;
    EXPECT_THAT(named.files, testing::IsSupersetOf({"UI_Next.png", "vac_snd_15.mp3"}));
    EXPECT_THAT(named.unknownPatterns, testing::IsEmpty())
        << "Give each a row in fillings(), or add it to kAlwaysMet.";

    Playtest game;
    for (const std::string& name : named.files) load(name);
    EXPECT_THAT(traced(game, "missing"), testing::IsEmpty());
    std::cout << named.files.size() << " files are named.\n";
}

}  // namespace
}  // namespace brambleden
