/*
 * Plays the album leg of the second round against photo files copied into the writable folder. A
 * test puts the photos there first, then opens the album by its hints and turns pages by tapping
 * the middle. What is drawn, and on which side of the middle, tells which page is open.
 */
#include <filesystem>

#include "engine/files.h"
#include "engine/text.h"
#include "tests/scenes/story/story_test.h"

namespace brambleden {
namespace {

constexpr Vec2 kMiddle{384, 512};
constexpr Vec2 kRetake{234, 335};
constexpr Vec2 kContinue{534, 335};

std::string photo(int number) {
    return format("Album1%i.png", number);
}

class AlbumTest : public StoryTest {
protected:
    // copy_file throws when the target exists, so a number can be taken once per test.
    void takePhoto(int number) {
        std::filesystem::copy_file(*files().resourcePath("DressBG.png"),
                                   std::filesystem::path(writableFolder) / photo(number));
    }

    void openAlbum() {
        open(SceneId::R2Story1, 6);
        followHint({365, 365});
        followHint(kMiddle);
    }

    void tapAlbum() {
        playUntilHint();
        tap(kMiddle);
    }

    // A photo that is not drawn gives NaN, which fails both the greater and the less comparison
    // instead of crashing.
    double xOfPhoto(int number) const {
        const Sprite* sprite = drawn(photo(number));
        return sprite ? sprite->positionIn(layer()).x : std::nan("");
    }
};

TEST_F(AlbumTest, EachTapTurnsOnePageFromAPhotoOnTheRightToOneOnTheLeft) {
    for (int number = 1; number <= 10; ++number) takePhoto(number);
    openAlbum();
    for (int page = 1; page <= 5; ++page) {
        playUntilHint();
        tap({384, 900});
        EXPECT_GT(xOfPhoto(page), kMiddle.x);
        tapAlbum();
        play(0.3);
        // A tap 0.3 s into the turn must neither hurry it nor turn another page.
        tap(kMiddle);
        EXPECT_NEAR(playUntilHint(), 1.2, kSlack);
        // Page 1 carries photo 1 in front and photo 6 behind, page 5 photos 5 and 10.
        EXPECT_LT(xOfPhoto(page + 5), kMiddle.x);
        EXPECT_FALSE(drawn(photo(page)));
    }
    followHint(kMiddle);
    EXPECT_TRUE(drawn("CmnAlbumB.png") && !drawn(photo(10)));
}

TEST_F(AlbumTest, TheBackOfAPageWithoutItsPhotoDoesNotShowTheFronts) {
    takePhoto(1);
    openAlbum();
    tapAlbum();
    playUntilHint();
    EXPECT_FALSE(drawn(photo(1)));
    EXPECT_EQ(drawn(photo(6))->texture(), nullptr);
}

TEST_F(AlbumTest, OnlyKeepingThePhotosCompletesTheStage) {
    const struct {
        Vec2 button;
        const char* next;
        std::vector<std::string> saved;
    } kCases[] = {{kRetake, "Photoshoot 6"}, {kContinue, "LoadingScreen 6", {"Round2 3"}}};
    for (const auto& choice : kCases) {
        openAlbum();
        // Five taps turn the pages and the sixth closes the album.
        for (int taps = 0; taps < 6; ++taps) tapAlbum();
        EXPECT_NEAR(playUntilDrawn("UI_Next.png"), 11.55, kSlack);
        // The button ignores a tap 0.1 s after it appears and takes one 0.2 s later.
        play(0.1);
        tap(choice.button);
        EXPECT_THAT(seen.scenes, IsEmpty());

        play(0.2);
        tap(choice.button);
        play(0.6);
        EXPECT_THAT(seen.scenes, ElementsAre(choice.next));
        EXPECT_EQ(seen.saves, choice.saved);
        EXPECT_THAT(seen.sounds, Contains("Other button.mp3"));
    }
}

}  // namespace
}  // namespace brambleden
