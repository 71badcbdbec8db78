/*
 * Plays both photo shoots, from switching on the lamps to the album or the magazine cover.
 * startShooting brings a shoot to the point where its tools answer, and takePhotos and
 * runDownTheClock then move it to the photo count and second a test needs. Ten closed previews
 * complete the first shoot, while the second runs until its time is up and needs at least one
 * photo. Photo files carry the shoot and then the number, so Album110.png is the tenth photo of
 * shoot 1.
 */
#include <filesystem>
#include <set>

#include "app/look/slots.h"
#include "engine/files.h"
#include "engine/skeleton/figure.h"
#include "tests/support/game_test.h"
#include "tools/playtest/glance.h"
#include "tools/playtest/playtest.h"

namespace brambleden {
namespace {

constexpr Vec2 kRingSwitch{133, 671};
constexpr Vec2 kSoftboxSwitch{632, 982};
constexpr Vec2 kFloodSwitch{68, 513};
constexpr Vec2 kSpotSwitch{709, 421};
constexpr Vec2 kCamera{710, 175};
constexpr Vec2 kGels{630, 595};
constexpr Vec2 kHeroine{390, 570};
constexpr Vec2 kBackdrop{250, 900};
constexpr Vec2 kDresses{324, -55};
constexpr Vec2 kSandals{444, -55};
constexpr Vec2 kMoreGames{170, 1090};

class PhotoshootTest : public GameTest {
protected:
    Vec2 nextHint() {
        playUntil([&] { return hint().has_value(); }, 15);
        // Without a hint this gives the zero point, so the caller's comparison or tap goes on
        // without reading an empty optional.
        return hint().value_or(Vec2{});
    }

    // Taps hint after hint until the spot lamp is lit, which is the last one in both shoots.
    // HasFailure ends the loop after a failed check; otherwise a lamp that never lights would keep
    // it going for ever.
    void startShooting(SceneId shoot) {
        open(shoot, 5);
        while (!drawn("PhotoLight2Ef.png") && !HasFailure()) tap(nextHint());
        // The hint after the last lamp marks the start of the shooting. The 0.6 seconds played
        // next already belong to its time, which matters to tests that measure the clock.
        nextHint();
        play(0.6);
        forget();
    }

    void shoot() {
        tap(kCamera);
        play(0.7);
    }

    void takePhotos(int count) {
        for (int photo = 0; photo < count; ++photo) {
            shoot();
            tapOn("FrameClose.png");
            // The preview needs this time to close before the camera is tapped again.
            play(1.1);
        }
    }

    // To half a second before the time is up.
    void runDownTheClock() {
        // The display reads 00:00 for the whole last second, so another 0.5 leaves half of it.
        playUntil([&] { return std::ranges::count(texts(), "00:00") > 0; });
        play(0.5);
    }

    // It is her parent.
    Sprite& set() const { return static_cast<Sprite&>(*figure(kMainGirl)->parent()); }
    bool wears(const char* slot) const { return figure(kMainGirl)->slotAlpha(slot) == 1; }
    // Counts from the last forget or the last opened scene, not from the start of the test.
    auto timesHeard(const char* sound) const { return std::ranges::count(seen.sounds, sound); }
};

TEST_F(PhotoshootTest, LampsAreSwitchedOnInOrderAndNothingElseAnswersMeanwhile) {
    struct Lamp {
        Vec2 lampSwitch;
        const char* lit;
    };
    const Lamp lamps[] = {{kRingSwitch, "PhotoLight4Ef.png"},
                          {kSoftboxSwitch, "PhotoLight3On.png"},
                          {kFloodSwitch, "PhotoLight1Ef.png"},
                          {kSpotSwitch, "PhotoLight2Ef.png"}};
    for (const SceneId shoot : {SceneId::Photoshoot, SceneId::Photoshoot2}) {
        open(shoot);
        // The first shoot has no ring lamp to switch on, so its order starts at the softbox.
        for (const Lamp& lamp : std::span(lamps).subspan(shoot == SceneId::Photoshoot ? 1 : 0)) {
            EXPECT_THAT(nextHint(), IsAbout(lamp.lampSwitch));
            forget();
            for (const Vec2 other : {kRingSwitch, kSoftboxSwitch, kFloodSwitch, kSpotSwitch,
                                     kCamera, kGels, kHeroine, kBackdrop}) {
                // Covers the lamps already lit as well as those still to come; neither may answer
                // out of turn.
                if (other != lamp.lampSwitch) tap(other);
            }
            EXPECT_THAT(seen.sounds, IsEmpty());
            EXPECT_FALSE(drawn(lamp.lit));
            tap(lamp.lampSwitch);
            play(0.2);
            EXPECT_TRUE(drawn(lamp.lit));
        }
        play(3);  // the rule is on the board
        EXPECT_EQ(drawn("UI_CameraBtn.png") != nullptr, shoot == SceneId::Photoshoot);
        forget();
        // The camera stays dead while the rule is shown, even with all lamps lit.
        tap(kCamera);
        EXPECT_THAT(seen.sounds, IsEmpty());
    }
}

TEST_F(PhotoshootTest, BackdropsAndTintsGoRound) {
    struct Case {
        SceneId shoot;
        int backdrops;
        int tints;
        Color first;
        Color last;
    };
    for (const Case& c : {Case{SceneId::Photoshoot, 5, 6, {0, 0, 255}, {0, 255, 0}},
                          Case{SceneId::Photoshoot2, 10, 12, {255, 0, 0}, {255, 0, 128}}}) {
        startShooting(c.shoot);
        for (int taps = 0; taps <= c.backdrops + 1; ++taps) {
            // The shoot starts on the last backdrop and the first tap wraps to number 1. With five
            // backdrops, 0 taps give 4 % 5 + 1 = 5, 1 tap gives 5 % 5 + 1 = 1, and 6 taps give 1
            // again.
            const int expected = (taps + c.backdrops - 1) % c.backdrops + 1;
            EXPECT_EQ(set().picture(), format("PhotoBGB1%i.png", expected));
            tap(kBackdrop);
        }
        // As many taps as there are tints end on the last one, and one more comes round to the
        // first.
        for (int taps = 0; taps < c.tints; ++taps) tap(kGels);
        EXPECT_EQ(set().tint(), c.last);
        tap(kGels);
        EXPECT_EQ(set().tint(), c.first);
        // The glow of the spot lamp takes the same tint as the backdrop.
        EXPECT_EQ(drawn("PhotoLight2Ef.png")->tint(), c.first);
        EXPECT_THAT(nextHint(), IsAbout(kHeroine));  // the only one left
    }
}

TEST_F(PhotoshootTest, PosesGoRoundAndATapDuringOneChangesTheBackdrop) {
    startShooting(SceneId::Photoshoot);
    const std::pair<const char*, double> poses[] = {{"Pose_1_s_1", 2.6}, {"Pose_1_s_3", 3.9},
                                                    {"Pose_2_s_3", 2.6}, {"Pose_2_s_5", 3.9},
                                                    {"Pose_3_s_3", 2.6}, {"Pose_3_s_5", 3.9}};
    for (const auto& [firstMove, hold] : poses) {
        const std::string backdrop = set().picture();
        tap(kHeroine);
        EXPECT_EQ(figure(kMainGirl)->currentAnimation(), firstMove);
        EXPECT_EQ(set().picture(), backdrop);
        // Stops 0.1 seconds before the pose ends, so the next tap on her falls through to the
        // backdrop. The 0.2 seconds after it pass the end, and the next round can start a new
        // pose.
        play(hold - 0.1);
        tap(kHeroine);
        EXPECT_NE(set().picture(), backdrop);
        play(0.2);
    }
}

TEST_F(PhotoshootTest, PreviewHandsItsPhotoToTheHostAndSilencesEverythingElse) {
    startShooting(SceneId::Photoshoot);
    takePhotos(1);
    // Two camera taps in a row may take one photo: with the one before, the count has to be 2 and
    // not 3.
    tap(kCamera);
    shoot();  // the second tap is ignored
    ASSERT_TRUE(drawn("Album12.png"));
    EXPECT_EQ(drawn("Album12.png")->size(), Size(768, 1024));
    EXPECT_THAT(texts(), Contains("2"));
    EXPECT_EQ(set().picture(), "PhotoBGB15.png");

    forget();
    for (const Vec2 point : {kMoreGames, kCamera, kGels, kDresses}) tap(point);
    EXPECT_THAT(seen.sounds, IsEmpty());
    // Share is tapped twice but reaches the host once; the download still works after it.
    for (const char* button : {"FrameShare.png", "FrameShare.png", "FrameDownload.png"})
        tapOn(button);
    EXPECT_THAT(seen.hostCalls, ElementsAre("shareImage Album12.png", "DowloadImage Album12.png"));
}

TEST_F(PhotoshootTest, PhotoThatCannotBeWrittenLeavesNoOlderOneInItsPlace) {
    startShooting(SceneId::Photoshoot);
    takePhotos(2);
    // The first run left a readable Album12.png behind. The second run fails to write its own, and
    // the preview must then show nothing instead of the old picture.
    startShooting(SceneId::Photoshoot);
    takePhotos(1);
    seen.canWritePhotos = false;
    shoot();
    EXPECT_FALSE(drawn("Album11.png"));
    EXPECT_EQ(drawn("Album12.png")->texture(), nullptr);
    // The photo counts although it could not be written.
    EXPECT_THAT(texts(), Contains("2"));
    tapOn("FrameDownload.png");
    EXPECT_THAT(seen.hostCalls, IsEmpty());
    // The absent picture is expected here, so it is taken off the list of misses.
    std::erase(seen.misses, "Album12.png");
}

TEST_F(PhotoshootTest, RetakeShowsItsOwnPhotosInThePreviewAndTheAlbumAndNoOlderOne) {
    // The photos of the shoot before, which are taller than a new one.
    const Size older{768, 1284};
    for (int number = 1; number <= 10; ++number) {
        // Any picture of another height will do as an old photo. copy_file without options throws
        // if the target exists, so the folder must not hold these photos yet.
        std::filesystem::copy_file(*files().resourcePath("DressBG.png"),
                                   writableFolder + format("/Album1%i.png", number));
    }
    startShooting(SceneId::Photoshoot);
    for (int number = 1; number <= 10; ++number) {
        // Only the third photo fails, with an old file of the same name lying ready to be shown by
        // mistake.
        seen.canWritePhotos = number != 3;
        shoot();
        const Sprite* photo = drawn(format("Album1%i.png", number));
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->size(), number == 3 ? Size{} : Size(768, 1024)) << number;
        tapOn("FrameClose.png");
        play(1.1);
    }
    // Closing the tenth preview ends the shoot, and the story scene follows by itself.
    playUntil([&] { return sceneName() == "R2Story1"; }, 10);
    for (const Vec2 step : {Vec2{365, 365}, {384, 512}}) {
        EXPECT_THAT(nextHint(), IsAbout(step));
        tap(step);
    }
    play(0.1);
    EXPECT_EQ(drawn("Album11.png")->size(), Size(768, 1024));
    EXPECT_EQ(drawn("Album13.png")->texture(), nullptr);
    // The old files are 1284 high and the new ones 1024, so the size tells which of them was
    // loaded.
    EXPECT_NE(drawn("Album15.png")->size(), older);
    std::erase(seen.misses, "Album13.png");
}

TEST_F(PhotoshootTest, TenthPreviewClosedAtTheLastMomentIsOnlyASuccess) {
    startShooting(SceneId::Photoshoot);
    takePhotos(9);
    shoot();
    // Half a second is left when the preview is closed, so the clock would run out during the
    // closing if success did not stop it.
    runDownTheClock();
    tapOn("FrameClose.png");
    playUntil([&] { return !seen.scenes.empty(); }, 10);

    EXPECT_THAT(seen.scenes, ElementsAre(testing::EndsWith(" 6")));
    EXPECT_EQ(timesHeard("R2BoardSnd8.mp3"), 1);
    // Neither the time-up sound nor the line of a failed shoot may be heard once the tenth photo
    // counts.
    EXPECT_EQ(timesHeard("TImeUps.mp3") + timesHeard("R2BoardSnd7.mp3"), 0);
    EXPECT_THAT(seen.saves, IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(writableFolder + "/Album110.png"));
}

TEST_F(PhotoshootTest, TenthPreviewStillOpenAtTimeUpRestartsTheShoot) {
    startShooting(SceneId::Photoshoot);
    takePhotos(9);
    // The tenth photo is taken but its preview stays open, and a photo completes the shoot only
    // when its preview is closed.
    shoot();
    playUntilHeard("R2BoardSnd7.mp3");
    EXPECT_FALSE(drawn("Frame.png"));
    // The same button was dead under an open preview, so its answer shows that time up has given
    // the screen free.
    tap(kMoreGames);
    EXPECT_THAT(seen.hostCalls, Contains("showMoreGames"));
    play(12);
    EXPECT_THAT(seen.scenes, ElementsAre("Photoshoot 5"));
}

TEST_F(PhotoshootTest, MagazineShootWithoutAPhotoRestarts) {
    startShooting(SceneId::Photoshoot2);
    // The clock runs 121 seconds from the first hint, and startShooting has already used 0.6 of
    // them.
    EXPECT_NEAR(playUntilHeard("TImeUps.mp3"), 121 - 0.6, 0.1);
    play(13);
    EXPECT_EQ(timesHeard("R2BoardSnd34.mp3"), 1);
    EXPECT_THAT(seen.scenes, ElementsAre("Photoshoot2 5"));
    EXPECT_THAT(seen.saves, IsEmpty());
}

TEST_F(PhotoshootTest, TimeUpDuringAClosingPreviewEndsOnTheCoverWithTheLastPhoto) {
    saveStage(2, 8);
    startShooting(SceneId::Photoshoot2);
    takePhotos(10);  // ten do not end this shoot
    shoot();
    runDownTheClock();
    // Leaves about 0.1 seconds, too few for the preview to finish closing before the time is up.
    play(0.4);
    tapOn("FrameClose.png");
    playUntilHeard("R2BoardSnd35.mp3", 2);
    // The old stage must still stand when the closing line is heard; it changes by the time the
    // cover shows.
    EXPECT_EQ(RoundStage(2), 8);

    // Shoot 2, photo 11: the ten from takePhotos and the one whose preview was closing.
    playUntilDrawn("Album211.png", 8);
    EXPECT_THAT(seen.saves, ElementsAre("Round2 1"));
    EXPECT_NEAR(playUntilDrawn("UI_Next.png"), 5.5, 0.1);
    EXPECT_TRUE(drawn("Magazine1F.png") || drawn("Magazine2F.png"));
    EXPECT_EQ(drawn("BlackBg.png")->opacity(), 255);
    EXPECT_EQ(timesHeard("R2BoardSnd35.mp3"), 1);
    EXPECT_FALSE(hint());

    tapOn("UI_Next.png");
    play(1.1);
    EXPECT_EQ(sceneName(), "LevelScreen");
    EXPECT_THAT(seen.hostCalls, ElementsAre("showInterstitialAd"));
}

TEST_F(PhotoshootTest, DressPanelOffersWhatSheOwnsAndNeverClimbs) {
    // The panel's buttons are named after these numbers: 1, 2, 11 is DressPnlBtn1211.png and 1, 6,
    // 3 is DressPnlBtn163.png.
    for (const ShopItem item : {ShopItem{1, 2, 11}, {1, 6, 3}}) buy(item, 0);
    startShooting(SceneId::Photoshoot);
    const auto tapAndRest = [&](Vec2 point) {
        tap(point);
        play(1.1);
    };
    // Buttons sit inside other nodes, so their place is converted to the layer's coordinates
    // before it is tapped.
    const auto placeOf = [&](const char* picture) { return drawn(picture)->positionIn(layer()); };

    tapAndRest(kDresses);
    // The reference is used after the panel has been closed and raised again, so the node has to
    // live on while it is lowered.
    const Node& panel = *drawn("DressPanel1.png");
    EXPECT_FALSE(drawn("DressPnlBtn121.png"));
    tapAndRest(placeOf("DressPnlBtn1211.png"));
    EXPECT_TRUE(wears("D_11"));
    EXPECT_FALSE(wears("D_0"));

    tapAndRest(placeOf("FrameClose.png"));
    EXPECT_THAT(panel.position(), IsAbout(Vec2{384, -305}));

    tapAndRest(kSandals);
    // Raised for the second time, the panel must stop at the same height, 250 above its lowered
    // place, and not add to it.
    EXPECT_THAT(panel.position(), IsAbout(Vec2{384, -55}));
    EXPECT_FALSE(drawn("DressPnlBtn1211.png"));
    tapAndRest(placeOf("DressPnlBtn163.png"));
    EXPECT_TRUE(wears("Shoes_l_3_f"));

    tapAndRest(placeOf("FrameClose.png"));
    EXPECT_EQ(set().picture(), "PhotoBGB15.png");
    // What she tries on here stays in the shoot and does not touch the stored choice.
    EXPECT_THAT(DRESS_SEL, testing::Each(0));
    EXPECT_THAT(seen.saves, IsEmpty());
}

// The sandal button lies under the raised panel, and with one dress bought most of the list is
// bare.
TEST_F(PhotoshootTest, RaisedDressPanelKeepsEveryTouchThatLandsOnIt) {
    for (const ShopItem item : {ShopItem{1, 2, 11}, {1, 6, 3}}) buy(item, 0);
    startShooting(SceneId::Photoshoot);
    tap(kDresses);
    play(1.1);
    const Vec2 dress = drawn("DressPnlBtn1211.png")->positionIn(layer());
    const std::string backdrop = set().picture();

    for (const Vec2 point : {kSandals, dress - Vec2{250, 0}, dress + Vec2{0, 120}}) {
        tap(point);
        play(1.1);
        EXPECT_TRUE(drawn("DressPnlBtn1211.png")) << testing::PrintToString(point);
        EXPECT_FALSE(drawn("DressPnlBtn163.png")) << testing::PrintToString(point);
        EXPECT_EQ(set().picture(), backdrop) << testing::PrintToString(point);
    }
    // None of the three points lies on the dress button, so she must not have changed.
    EXPECT_FALSE(wears("D_11"));
}

TEST(PhotoshootPlaytest, AutoplayerFillsTheAlbum) {
    Playtest game({.seed = 1});
    EXPECT_TRUE(game.run("set Buy123 true\n open Photoshoot\n auto 200 scene R2Story1 6"));
    EXPECT_EQ(game.trace().count("missing"), 0);
}

TEST(PhotoshootPlaytest, AutoplayerMeetsBothCovers) {
    std::set<std::string> covers;
    // The cover is drawn by chance, so up to ten seeds are tried, and the loop stops as soon as
    // both have been seen.
    for (std::uint32_t seed = 1; seed <= 10 && covers.size() < 2; ++seed) {
        Playtest game({.seed = seed});
        ASSERT_TRUE(game.run("open Photoshoot2\n auto 200 saved Round2 1\n wait 1"));
        // The one-second wait in the script lets the cover appear first; value throws if none is
        // there.
        covers.insert(Glance::take().sprite("Magazine*F.png").value().name);
        EXPECT_EQ(game.trace().count("missing"), 0);
    }
    EXPECT_EQ(covers.size(), 2);
}

}  // namespace
}  // namespace brambleden
