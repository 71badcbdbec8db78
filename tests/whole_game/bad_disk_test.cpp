// Damaged saves, a folder that can't be written and damaged resources, all through the real ports:
// the game goes on and destroys nothing.
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "engine/files.h"
#include "engine/text.h"
#include "scenes/scene_table.h"
#include "tests/support/whole_game.h"
#include "tools/playtest/temporary_folder.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Keyed by file name, so two snapshots are equal only if no file was added, removed or changed.
std::map<std::string, std::string> contentsOf(const TemporaryFolder& folder) {
    std::map<std::string, std::string> contents;
    for (const fs::path& path : fs::directory_iterator(folder.path())) {
        contents[path.filename()] = readWholeFile(path).value_or("");
    }
    return contents;
}

// --- The save

constexpr std::string_view kSave =
    R"({"Monkey": true, "Name0": "Jenny", "Round1": 4, "Round2": -1, "TotalCoin": 900})";

TEST(DamagedSave, IsKeptAsideAndTheGameStartsAfresh) {
    // An empty file, a missing last brace, nothing but zero bytes, a byte that UTF-8 doesn't
    // allow, and brackets nested 200000 deep, which could exhaust the stack of a parser that
    // recurses at each one.
    const std::string kDamage[] = {"", std::string(kSave.substr(0, kSave.size() - 1)),
                                   std::string(4096, '\0'), "{\"Name0\": \"\xff\"}",
                                   std::string(200000, '[') + std::string(200000, ']')};
    for (const std::string& damage : kDamage) {
        const TemporaryFolder folder;
        write(folder / "save.json", damage);
        Playtest game({.saveFolder = folder.path()});
        EXPECT_TRUE(game.run("auto 30 scene R1Story1 1"));
        // The cut-off save says 900, so 1500 shows that nothing of it was taken over.
        EXPECT_EQ(totalCoin(), 1500);
        EXPECT_THAT(game.trace().troubles(), ElementsAre(HasSubstr("save.json.damaged")));
        // Comparing inside EXPECT_TRUE keeps a failure from printing up to 400000 bytes.
        EXPECT_TRUE(readWholeFile(folder / "save.json.damaged") == damage);
    }
}

TEST(DamagedSave, WithValuesThatTheGameNeverWritesCanStillBePlayed) {
    // Each completes a well-formed JSON object, so it is the values that the game has to cope
    // with: a stage out of range, null for a number, coins at either end of a 32-bit int.
    const char* const kOddities[] = {
        R"("Round1": 99, "Round2": -1)",
        R"("Round1": 4, "Round2": -1, "TotalCoin": -2147483648, "Name0": "%s%n/../..")",
        R"("Round1": 4, "Round2": -1, "TotalCoin": 2147483647, "Buy211": 1)",
        R"("Round1": null, "Round2": -2147483648, "Round3": 1)",
    };
    for (const std::string oddity : kOddities) {
        const TemporaryFolder folder;
        write(folder / "save.json", R"({"Monkey": true, "Buy123": true, )" + oddity + "}");
        Playtest game({.saveFolder = folder.path()});
        ASSERT_TRUE(game.run("auto 30 scene LevelScreen\n auto 30 scene")) << oddity;
        EXPECT_TRUE(finishesStage(game)) << oddity;
        EXPECT_GE(totalCoin(), 0) << oddity;
        EXPECT_TRUE(isBought({1, 2, 3})) << oddity;
    }
}

// --- The writable folder

// While it lives, the folder is read-only, also to root: in this thread and those that it starts.
class ReadOnly {
public:
    // Root passes the permission bits by CAP_DAC_OVERRIDE, so the mode alone wouldn't stop it.
    // Capabilities belong to a thread, and threads that are already running keep theirs.
    explicit ReadOnly(const TemporaryFolder& folder) : path_(folder.path()) {
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_exec);
        ::syscall(SYS_capget, &header_, powers_.data());
        auto fewer = powers_;
        // Only the effective bit goes. The permitted one stays, which is what allows the
        // destructor to set it again.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnly() {
        ::syscall(SYS_capset, &header_, powers_.data());
        fs::permissions(path_, fs::perms::owner_all);
    }

private:
    std::string path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers_{};
};

// While it lives, every file that is written breaks off after a few bytes.
class Full {
public:
    // The limit holds for the whole process. The unused folder lets the template below build
    // either obstacle in the same way.
    explicit Full(const TemporaryFolder&) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops, to 16 bytes. A lowered hard limit could not be raised again
        // without privileges.
        const rlimit little{16, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &little);
    }
    ~Full() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        // The limit has to be lifted before this, since under the signal's default action a write
        // past it would end the process.
        std::signal(SIGXFSZ, handler_);
        // If stderr goes to a file, the limit hit it too, and std::cerr would print nothing more
        // while its error state lasts.
        std::clearerr(stderr);
        std::cerr.clear();
    }

private:
    rlimit before_{};
    // This runs before the constructor's body, so the signal is already ignored when the limit
    // takes effect, and a write past it fails with an error instead of ending the process.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

template <class Obstacle>
void expectPlayToGoOnDespite() {
    const TemporaryFolder folder;
    write(folder / "save.json", std::string(kSave));
    for (const char* photo : {"screenshot1.png", "Album11.png", "Album21.png"}) {
        write(folder / photo, "an older photo");
    }
    const auto before = contentsOf(folder);

    // It stands before the game starts, so that the game's threads inherit it, and is optional so
    // that it can be lifted while the game still exists.
    std::optional<Obstacle> obstacle(folder);
    Playtest game({.saveFolder = folder.path()});
    const bool playedOn = game.run("auto 9000 scene Photoshoot2\n auto 600 scene");
    // Lifted before the checks, because the size limit would also cut off their messages when the
    // output goes to a file.
    obstacle.reset();
    EXPECT_TRUE(playedOn) << whereabouts(game);
    EXPECT_THAT(game.trace().troubles(), ElementsAre(HasSubstr("can't be saved")));
    EXPECT_THAT(traced(game, "saved"), IsEmpty());
    EXPECT_EQ(contentsOf(folder), before);

    // What was played in the meantime is kept as soon as that is possible.
    addCoins(1);
    // The old save has Round2 at -1, so a 1 after the relaunch shows that the progress made behind
    // the obstacle was written too, not just the added coin.
    game.relaunch();
    EXPECT_EQ(RoundStage(2), 1);
}

TEST(WritableFolder, MayBeReadOnly) {
    expectPlayToGoOnDespite<ReadOnly>();
}

TEST(WritableFolder, MayBeFull) {
    expectPlayToGoOnDespite<Full>();
}

// --- The resources

// A copy of the resources in which every file with one of these endings is damaged in some way.
class DamagedResources : public TemporaryFolder {
public:
    DamagedResources(const std::vector<std::string>& endings, std::uint32_t seed) : random_(seed) {
        const fs::path baked = bakedResourceFolder();
        // The set sorts the paths. A folder comes before what is in it, so it exists when its
        // files are made, and a seed deals the same damage in whatever order the file system lists
        // them.
        const std::set<fs::path> originals(fs::recursive_directory_iterator(baked), {});
        for (const fs::path& original : originals) {
            const fs::path copy = path() / original.lexically_relative(baked);
            if (fs::is_directory(original)) {
                fs::create_directory(copy);
            } else if (std::ranges::count(endings, original.extension().string()) == 0) {
                fs::create_symlink(original, copy);
            } else {
                damage(*readWholeFile(original), copy);
            }
        }
    }

private:
    void damage(std::string bytes, const fs::path& copy) {
        const std::size_t middle = bytes.size() / 2;
        switch (random_() % 5) {
            case 0: return;
            case 1: fs::create_directory(copy); return;
            case 2: return write(copy, "");
            case 3: return write(copy, bytes.substr(0, middle));
            case 4:
                // The beginning survives, so a look at the first bytes won't reveal the damage. Of
                // 1001 bytes, the first 500 stay and the other 501 are mixed.
                std::shuffle(bytes.begin() + middle, bytes.end(), random_);
                return write(copy, bytes);
        }
    }

    std::mt19937 random_;
};

using DamagedKind = testing::TestWithParam<std::string>;

TEST_P(DamagedKind, IsReportedAndEverySceneGoesOnWithoutIt) {
    const std::string ending = "." + GetParam();
    const DamagedResources resources({ending}, 1);
    Playtest game({.resourceFolder = resources.path()});
    game.run("set Name0 Daisy\n set Buy123 true");
    for (const SceneEntry& scene : sceneTable()) {
        if (scene.id == SceneId::Ad_Popup) continue;
        // The third leg of the first story has the entry form, which has a font of its own.
        for (const int leg : {1, 3}) {
            game.run(format("set RSCENENO %i\n open %s\n wait 2\n monkey 3", leg, scene.className));
            game.render();
        }
    }
    EXPECT_THAT(traced(game, "missing"), Contains(EndsWith(ending)));

    game.relaunch();
    EXPECT_THAT(game.trace().troubles(), IsEmpty());
    EXPECT_TRUE(isBought({1, 2, 3}));
}

// The endings come without their dot because they also become test names, in which a dot isn't
// allowed.
INSTANTIATE_TEST_SUITE_P(Resources, DamagedKind,
                         testing::Values("png", "mp3", "plist", "json", "atlas", "otf", "ttf"),
                         [](const auto& kind) { return kind.param; });

// Scenes time themselves by animations and wait for effects; none may wait for one in vain.
TEST(Resources, TheGameCanBeFinishedWithoutSoundsFiguresOrParticles) {
    const DamagedResources resources({".mp3", ".json", ".plist"}, 2);
    Playtest game({.resourceFolder = resources.path()});
    EXPECT_TRUE(finishesBothRounds(game));
}

}  // namespace
}  // namespace brambleden
