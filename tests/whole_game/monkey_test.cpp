// Senseless input breaks nothing, and leaves no scene in a state that a player can't get out of.
// These are the short runs; tools/soak repeats them under the sanitizers with other seeds.
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/text.h"
#include "scenes/dressup/catalogue.h"
#include "tests/support/whole_game.h"

namespace brambleden {
namespace {

using testing::IsEmpty;

// Longer than any scene takes by itself.
constexpr double kLongestScene = 600;

int worthOfPurchases() {
    int worth = 0;
    for (const ShopCategory& category : ShopCatalogue()) {
        for (int item = 1; item <= category.itemCount(); ++item) {
            if (isBought(category.item(item))) worth += priceOf(category.item(item));
        }
    }
    return worth;
}

class MonkeyTest : public testing::TestWithParam<Checkpoint> {
protected:
    MonkeyTest() {
        constexpr int kPurses[] = {1500, 0, 130};
        game_.run(format("set TotalCoin %i", kPurses[draw(0, std::size(kPurses) - 1)]));
        openStage(game_, GetParam());
        coins_ = totalCoin();
    }

    ~MonkeyTest() override {
        EXPECT_THAT(traced(game_, "missing"), IsEmpty());
        EXPECT_THAT(game_.trace().troubles(), IsEmpty());
        std::cout << "Seconds of monkey: " << monkeySeconds_ << '\n';
    }

    int draw(int lowest, int highest) {
        return std::uniform_int_distribution(lowest, highest)(random_);
    }

    void unleash(Monkey& monkey, int seconds) {
        monkey.play(seconds);
        monkeySeconds_ += seconds;
        if (!game_.isRunning()) game_.relaunch();
        game_.render();
    }

    // The scenes so far, each with its leg. The leave dialog only covers one.
    std::vector<std::string> route() {
        std::vector<std::string> scenes = traced(game_, "scene");
        std::erase_if(scenes,
                      [](const std::string& scene) { return scene.starts_with("Ad_Popup"); });
        return scenes;
    }

    bool isStageOver() const { return RoundStage(GetParam().round) != GetParam().stage; }

    Playtest game_{{.seed = seed(), .afterFrame = [this](Engine&) { keepWatch(); }}};

private:
    static std::uint32_t seed() {
        const char* given = std::getenv("MONKEY_SEED");
        const int run = given ? std::atoi(given) : 1;
        return 101 * run + 10 * GetParam().round + GetParam().stage;
    }

    void keepWatch() {
        checkTheBooks();
        checkTheQuiet();
    }

    void checkTheBooks() {
        if (game_.trace().count("saved", std::exchange(linesRead_, game_.trace().lines().size())) ==
            0)
            return;
        const int paid = std::exchange(coins_, totalCoin()) - totalCoin();
        const int received = worthOfPurchases() - std::exchange(worth_, worthOfPurchases());
        EXPECT_GE(totalCoin(), 0);
        if (received != 0) {
            EXPECT_EQ(paid, received) << "a purchase did not cost its price";
        }
    }

    // However a scene was left, its footsteps, tools and music do not follow her out.
    void checkTheQuiet() {
        const std::string& scene = director().shownScene()->className();
        const bool isBetweenStages =
            (scene == "LoadingScreen" || scene == "LevelScreen") && !director().isFading();
        if (std::exchange(wasBetweenStages_, isBetweenStages) || !isBetweenStages) return;
        const std::vector<std::string> music(MUSIC == 1 ? 1 : 0, "BGMusic.mp3");
        EXPECT_EQ(game_.trace().loops(), music) << whereabouts(game_);
    }

    std::mt19937 random_{seed()};
    std::size_t linesRead_ = 0;
    int coins_ = 0;
    int worth_ = 0;
    int monkeySeconds_ = 0;
    bool wasBetweenStages_ = false;
};

// In each scene the monkey and the autoplayer take turns for a while, so that the monkey also
// meets the scene's later steps. Then the autoplayer has to find the way out alone.
TEST_P(MonkeyTest, LeavesNoDeadEndInAnySceneOrLeg) {
    Monkey monkey(game_, Monkey::Leash::StaysInTheRound);
    Autoplayer& player = game_.autoplayer();
    std::map<std::string, int> visits;

    while (!isStageOver()) {
        const std::vector<std::string> soFar = route();
        const auto isStillHere = [&] { return route().size() == soFar.size(); };
        // A show that the monkey has lost is tried again in peace.
        const int visit = ++visits[soFar.back()];
        ASSERT_LE(visit, 20) << whereabouts(game_);

        for (int bursts = visit == 1 ? draw(1, 30) : 0; bursts > 0 && isStillHere(); --bursts) {
            unleash(monkey, draw(1, 10));
            if (isStillHere()) player.playUntil("scene", draw(0, 10));
        }
        while (isStillHere()) {
            ASSERT_TRUE(player.playUntil("scene", kLongestScene)) << whereabouts(game_);
        }
    }
}

// This one leaves in the middle of anything, changes rounds, and quits the game.
TEST_P(MonkeyTest, MayRoamAndTheGameCanStillBePlayed) {
    Monkey monkey(game_);
    game_.autoplayer().playUntil(format("saved Round%i", GetParam().round), draw(5, 300));
    unleash(monkey, 120);
    ASSERT_TRUE(finishesStage(game_));
}

INSTANTIATE_TEST_SUITE_P(WholeGame, MonkeyTest, testing::ValuesIn(allStages()));

}  // namespace
}  // namespace brambleden
