/*
 * Tests the icons that rise through a show: coins, penalties and cameras. A bare show holds just a
 * veil, a coin bar and the icons, and passes touches straight to them. The tests wait for a wanted
 * icon to come within reach, tap it, and follow what it does to the total, the saves, the sounds
 * and the photo. Photos are an addition that a test has to switch on.
 */
#include "scenes/shows/bonus_icons.h"

#include <filesystem>

#include "engine/files.h"
#include "scenes/shows/photo_snap.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

constexpr char kCoin[] = "HTPTap11.png";
constexpr char kCamera[] = "HTPTap14.png";
constexpr char kPenalty[] = "HTPTap21.png";

struct BareShow : SceneFrame {
    // The member initialisers below run before this body, so the icons exist when they are
    // started.
    BareShow() : SceneFrame(SceneId::DanceView, "DanceBGB.png") { icons.start(); }
    void allowPhotos() { add<PhotoSnap>(*this, veil, coinBar, icons, PhotoSnap::Clutter{}); }
    void touchBegan(Vec2 point) override { icons.catchAt(point); }

    // The order of these three counts: the icons take the coin bar in their constructor, so it has
    // to be made before them.
    BlackVeil& veil = add<BlackVeil>();
    CoinBar& coinBar = add<CoinBar>(*this);
    BonusIcons& icons = add<BonusIcons>(*this, coinBar);
};

class BonusIconsTest : public GameTest {
protected:
    // The icon wanted comes by chance, hence the long limit. What was recorded while waiting is
    // forgotten just before the tap, so a test sees only what the catch brings about.
    void catchNext(const char* picture) {
        playUntil([&] { return drawn(picture) && inReach(drawn(picture)->position().y); }, 900);
        forget();
        tapOn(picture);
    }

    static bool inReach(double y) { return y > 0 && y < 200; }

    BareShow& show_ = open<BareShow>();
};

TEST_F(BonusIconsTest, ACoinPaysOnceWhenItReachesTheBar) {
    catchNext(kCoin);
    // The coin is already caught, so the second tap must not pay again. The total is still 1500
    // after 0.8 seconds, and goes up by 10 a single time.
    tapOn(kCoin);
    play(0.8);
    EXPECT_EQ(totalCoin(), 1500);
    play(2);
    EXPECT_THAT(seen.saves, ElementsAre("TotalCoin 1510"));
    EXPECT_THAT(seen.sounds, ElementsAre("CoinAdd.mp3", "CoinParSnd.mp3"));
    EXPECT_THAT(texts(), Contains("1510"));
}

TEST_F(BonusIconsTest, APenaltyTakesFiveButNeverGoesBelowNothing) {
    // Brings the total to exactly 6, whatever it was. The first penalty leaves 1, and the second
    // would give -4 but stops at 0.
    addCoins(6 - totalCoin());
    for (const int left : {1, 0}) {
        catchNext(kPenalty);
        EXPECT_THAT(seen.sounds, IsEmpty());
        play(1);
        EXPECT_EQ(totalCoin(), left);
        EXPECT_THAT(seen.sounds, ElementsAre("CoinSub.mp3"));
    }
}

TEST_F(BonusIconsTest, AShowWithoutPhotosHasNoCameras) {
    // Watches for three minutes, looking every three seconds.
    for (int icon = 0; icon < 60; ++icon) {
        play(3);
        ASSERT_FALSE(drawn(kCamera));
    }
}

TEST_F(BonusIconsTest, ACameraShowsANumberedPhotoUnderTheVeilForAMoment) {
    // The next photo takes the number after SNAP, so it is screenshot5.png.
    SNAP = 4;
    show_.allowPhotos();
    catchNext(kCamera);
    play(1);
    EXPECT_TRUE(drawn("screenshot5.png"));
    EXPECT_TRUE(show_.veil.isUp());
    EXPECT_TRUE(drawn("UI_Level.png"));
    EXPECT_THAT(seen.sounds, ElementsAre("CameraSound.mp3"));

    play(2.5);
    EXPECT_TRUE(show_.veil.isDown());
}

// The tall screen's squash is left out of the photo, yet the stage fills it from side to side.
TEST_F(BonusIconsTest, APhotoShowsTheStageFromEdgeToEdge) {
    show_.allowPhotos();
    catchNext(kCamera);
    play(1);
    const DrawList& photo = seen.lastPhoto;
    ASSERT_FALSE(photo.vertices.empty());
    // Compares the vertices by x and then by y, which gives the outermost ones on each side. They
    // have to reach or pass the photo's borders.
    const auto [left, right] = std::ranges::minmax(photo.vertices, {}, &Vertex::x);
    const auto [bottom, top] = std::ranges::minmax(photo.vertices, {}, &Vertex::y);
    EXPECT_LE(left.x, 0);
    EXPECT_GE(right.x, photo.size.width);
    EXPECT_LE(bottom.y, 0);
    EXPECT_GE(top.y, photo.size.height);
    EXPECT_EQ(photo.size, (Size{768, 1024}));
}

TEST_F(BonusIconsTest, APhotoThatCannotBeWrittenNeverShowsAnOlderOne) {
    show_.allowPhotos();
    catchNext(kCamera);
    play(4);
    ASSERT_TRUE(std::filesystem::exists(*files().writablePath("screenshot1.png")));

    // Makes the next photo number 1 again, the name under which an older file now exists. When
    // writing fails, that file must not turn up in the frame.
    SNAP = 0;
    seen.canWritePhotos = false;
    catchNext(kCamera);
    play(1);
    EXPECT_TRUE(drawn("Frame.png"));
    const Sprite* photo = drawn("screenshot1.png");
    EXPECT_FALSE(photo && photo->texture());
}

TEST_F(BonusIconsTest, APhotoLeavesTheVeilUpUnderANoticeThatFollowsIt) {
    show_.allowPhotos();
    catchNext(kCamera);
    // The notice holds the veil for six seconds. The photo ends earlier, and must not lower a veil
    // that has since been taken over.
    show_.veil.cover(1, wait(6));
    play(5);
    EXPECT_TRUE(show_.veil.isUp());
}

}  // namespace
}  // namespace brambleden
