// The store, the caches, and what becomes of files that are missing, broken or out of bounds.
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/graph/snapshot.h"
#include "engine/particles/particles.h"
#include "engine/ports/graphics.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

namespace fs = std::filesystem;

class FilesTest : public GameTest {
protected:
    std::string pathOf(const std::string& name) const { return writableFolder + "/" + name; }
    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before the next one runs.
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(pathOf(name)) << text;
    }
};

TEST_F(FilesTest, OnlyAFlushReachesTheNextRunAndTellsOnlyOfChanges) {
    store().setString("Name0", "Daisy");
    store().setInt("TotalCoin", 1500);
    store().flush();
    store().setBool("Buy111", true);
    // The store already held 1500 coins, so setting them again is no change. Buy111 came after the
    // flush and is lost at the relaunch.
    EXPECT_THAT(seen.saves, ElementsAre("Name0 Daisy"));

    relaunch();
    EXPECT_EQ(store().getString("Name0"), "Daisy");
    EXPECT_FALSE(store().getBool("Buy111"));
}

TEST_F(FilesTest, AValueOfTheWrongTypeReadsAsAbsent) {
    // 1e3 is a floating-point number even though it is whole, and 4294967297 is 2^32 + 1, which
    // cut to 32 bits would read as 1.
    write(
        "save.json",
        R"({"Monkey": true, "TotalCoin": "many", "Round1": 1e3, "Round2": 4294967297, "Name0": 3})");
    relaunch();
    for (const char* key : {"TotalCoin", "Round1", "Round2"}) EXPECT_EQ(store().getInt(key), 0);
    EXPECT_EQ(store().getString("Name0"), "");
}

TEST_F(FilesTest, AnUnreadableSaveIsMovedAsideAndNeverOverwritten) {
    // One save is cut off, the other is valid JSON but no object. The second gets a number in its
    // name, so the first damaged file survives it.
    for (const char* damage : {"{\"TotalCoin\": 9", "[]"}) {
        write("save.json", damage);
        relaunch();
        EXPECT_EQ(totalCoin(), 1500);
    }
    EXPECT_EQ(readWholeFile(pathOf("save.json.damaged")), "{\"TotalCoin\": 9");
    EXPECT_EQ(readWholeFile(pathOf("save.json.damaged2")), "[]");
    EXPECT_EQ(seen.troubles.size(), 2u);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldSaveSaysSoOnceAndIsMadeUpForLater) {
    const auto before = readWholeFile(pathOf("save.json"));
    // A folder of this name stands in the way of the new save, so both attempts fail while
    // save.json stays as it was.
    fs::create_directory(pathOf("save.json.new"));
    addCoins(1);
    addCoins(1);
    EXPECT_EQ(readWholeFile(pathOf("save.json")), before);
    EXPECT_EQ(seen.troubles.size(), 1u);
    EXPECT_THAT(seen.saves, IsEmpty());

    fs::remove(pathOf("save.json.new"));
    // This save also carries the two coins that could not be written: 1500 + 1 + 1.
    saveStage(1, 2);
    EXPECT_THAT(seen.saves, ElementsAre("TotalCoin 1502", "Round1 2"));
}

TEST_F(FilesTest, NoNameLeadsOutsideItsFolder) {
    // Upwards, down and then up twice, absolute, empty, and a name with a zero byte. The length of
    // 16 keeps what follows the zero; read as a C string, that name would end at BGMusic.mp3
    // although it seems to be a .png.
    const std::string kEscapes[] = {"../resources/BGMusic.mp3", "fonts/../../x", "/etc/passwd", "",
                                    std::string("BGMusic.mp3\0.png", 16)};
    for (const std::string& name : kEscapes) {
        EXPECT_FALSE(files().resourcePath(name)) << name;
        EXPECT_FALSE(files().writablePath(name)) << name;
    }
    EXPECT_TRUE(files().resourcePath("fonts/arial.ttf"));
}

TEST_F(FilesTest, WhatIsMissingOrBrokenIsEmptyStillActsAndIsReported) {
    Node& stage = open();
    Sprite& sprite = stage.add<Sprite>("Nothing.png");
    // The picture exists, but it is no particle description, so it is reported like a missing
    // file.
    stage.add<Particles>("UI_Next.png");
    EXPECT_EQ(audio().play("Nothing.mp3", false, 1), SoundId::None);
    sprite.run(moveTo(1, {5, 5}));
    play(1);

    EXPECT_EQ(sprite.position(), Vec2(5, 5));
    EXPECT_THAT(engine->render().vertices, IsEmpty());
    EXPECT_THAT(std::exchange(seen.misses, {}),
                ElementsAre("Nothing.png", "UI_Next.png", "Nothing.mp3"));
}

TEST_F(FilesTest, PicturesAreSharedWhileInUseAndPhotosAreAlwaysReadAfresh) {
    Node& stage = open();
    saveSnapshot("photo.png", stage, {});
    seen.loadedPictures.clear();
    for (int i = 0; i < 2; ++i) {
        stage.add<Sprite>("UI_Next.png");
        stage.add<Sprite>().setPhoto("photo.png");
    }
    EXPECT_THAT(seen.loadedPictures, ElementsAre("UI_Next.png", "photo.png", "photo.png"));

    Node& nextStage = open();
    play(kFrame);
    nextStage.add<Sprite>("UI_Next.png");
    // Nothing holds the picture once the former stage is gone, so it is loaded again: three loads
    // before and this one.
    EXPECT_EQ(seen.loadedPictures.size(), 4u);
}

// Counts the blocks it hands out, so that a test sees what is still held of a resource.
template <class T>
struct CountingAllocator {
    using value_type = T;
    explicit CountingAllocator(int* blocks) : blocks(blocks) {}
    // std::allocate_shared rebinds the allocator to the type of its own block, which holds the
    // object and the reference counts together. The copy made here must point to the same counter,
    // or the block would go uncounted.
    template <class U>
    CountingAllocator(const CountingAllocator<U>& other) : blocks(other.blocks) {}
    T* allocate(std::size_t n) {
        ++*blocks;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        --*blocks;
        std::allocator<T>().deallocate(p, n);
    }
    bool operator==(const CountingAllocator&) const = default;
    int* blocks;
};

TEST_F(FilesTest, WhatNobodyHoldsIsForgottenWholeEvenWhenItsLoadingLoadedMore) {
    // The engine, which owns the entries, goes after the test's own locals.
    static int blocks;
    blocks = 0;
    const auto number = [&](int value) {
        return std::function<std::shared_ptr<int>()>(
            [value] { return std::allocate_shared<int>(CountingAllocator<int>(&blocks), value); });
    };
    // Loading the card loads its back, which may change the entries while the card is on its way.
    auto card = assets().shared<int>("card", std::function<std::shared_ptr<int>()>([&] {
                                         const auto back = assets().shared<int>("back", number(1));
                                         return std::allocate_shared<int>(
                                             CountingAllocator<int>(&blocks), *back + 1);
                                     }));
    EXPECT_EQ(*card, 2);
    // The card is still held, so the loader that would give 5 does not run.
    EXPECT_EQ(assets().shared<int>("card", number(5)), card);

    card.reset();
    const auto other = assets().shared<int>("other", number(3));
    // Only other is still held. A weak pointer left in an entry would keep the block of the card
    // or of its back from being freed, since object and counts share it, and the count would be
    // above 1.
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(*assets().shared<int>("card", number(5)), 5);
}

TEST_F(FilesTest, APhotoThatCannotBeWrittenHidesTheOlderOne) {
    Node& stage = open();
    saveSnapshot("photo.png", stage, {});
    ASSERT_TRUE(files().writtenFile("photo.png"));
    seen.canWritePhotos = false;
    saveSnapshot("photo.png", stage, {});
    EXPECT_FALSE(files().writtenFile("photo.png"));
}

// Each photo of a show has a name of its own, so a long game writes new names without end.
TEST_F(FilesTest, OnlyTheFailedPhotoWritesAreKeptInMind) {
    // Gives the outcome of a write that is already over, so reading it does not wait.
    const auto written = [](bool succeeded) {
        std::promise<bool> outcome;
        outcome.set_value(succeeded);
        return outcome.get_future().share();
    };
    write("old.png", "an older photo");
    files().noteWrite("old.png", written(false));

    const auto heldBefore = mallinfo2().uordblks;
    for (int photo = 0; photo < 1000; ++photo) {
        files().noteWrite("photo" + std::to_string(photo) + ".png", written(true));
    }
    // uordblks is the number of bytes that malloc has handed out. The limit allows less than 10
    // bytes for each of the thousand names, too little to keep an entry for every one.
    EXPECT_LT(mallinfo2().uordblks - heldBefore, 10'000u);
    EXPECT_FALSE(files().writtenFile("old.png"));
}

TEST_F(FilesTest, ParticlesOutliveTheirEmissionAndThenAreGone) {
    Node& stage = open();
    Particles& coins = stage.add<Particles>("CoinMovePar.plist");
    coins.setPosition({300, 500});
    coins.setDuration(0.5);
    coins.removeWhenSpent();
    // Emission ends at 0.5, but the coins thrown out last are still in the air. The node leaves
    // the stage only after they are gone too.
    play(0.55);
    EXPECT_FALSE(coins.isEmitting());
    EXPECT_THAT(engine->render().vertices, Not(IsEmpty()));
    play(5);
    EXPECT_THAT(stage.children(), IsEmpty());
}

}  // namespace
}  // namespace brambleden
