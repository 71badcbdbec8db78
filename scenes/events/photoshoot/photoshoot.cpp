/*
 * Sets up two timed photo sessions as data: each scene gives its plan to PhotoSession and adds its
 * own rules for success and what follows it. The album session succeeds by the number of photos
 * and returns to a leg of the story. The magazine session saves the round, then shows the last
 * photo on a cover until the Next button appears.
 */
#include "scenes/events/photoshoot/photoshoot.h"

#include "app/kit/celebration.h"
#include "app/saved.h"
#include "scenes/events/photoshoot/magazine_cover.h"

namespace brambleden {
namespace {

constexpr int kAlbumPhotos = 10;
constexpr int kAlbumLeg = 6;
constexpr double kFailureHold = 4;

// The plan's tints are a span over this array, not a copy, so it must live as long as the plan
// does. PhotoSet takes the colours in order and wraps round, so the seventh tint is blue again.
constexpr Color kSixGels[] = {{0, 0, 255},   {255, 0, 0},   {255, 255, 0},
                              {255, 0, 255}, {255, 127, 0}, {0, 255, 0}};
constexpr Color kHueWheel[] = {{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                               {0, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                               {0, 0, 255}, {128, 0, 255}, {255, 0, 255}, {255, 0, 128}};

// With 5 backdrops the set opens on number 5, and the first change gives 5 % 5 + 1 = 1.
const ShootPlan kAlbumShoot{
    .id = SceneId::Photoshoot,
    .ringLight = LampSetup::RingLight::Without,
    .set = {.backdrops = 5, .tints = kSixGels},
    .seconds = 180,
    .tools = ShootPlan::Tools::WithRule,
    .preview = {.studio = "PhotoBG1.png", .numbered = true},
    .photoPattern = "Album1%d.png",
    .intro = {"Be ready for a photography.\nSet camera and lighting. ", "R2BoardSnd5.mp3"},
    .rule = {"Take at least 10 photos within 3 minutes. ", "R2BoardSnd6.mp3"},
    .failure = {"You could not take 10 photos in given time. You have to take photos again. ",
                "R2BoardSnd7.mp3", kFailureHold},
    .success = {"CONGRATULATIONS !\nYour photoshoot is completed. ", "R2BoardSnd8.mp3"},
};

const ShootPlan kMagazineShoot{
    .id = SceneId::Photoshoot2,
    .ringLight = LampSetup::RingLight::With,
    .set = {.backdrops = 10, .tints = kHueWheel},
    .seconds = 120,
    .tools = ShootPlan::Tools::AfterRule,
    .preview = {.studio = "PhotoBG2.png", .numbered = false},
    .photoPattern = "Album2%d.png",
    .intro = {"Be ready for a magazine photoshoot.\nSet camera and lighting. ", "R2BoardSnd32.mp3"},
    .rule = {"Take at least 1 photo within given time. ", "R2BoardSnd33.mp3"},
    .failure = {"You could not take 1 photo in given time. You have to take photo again. ",
                "R2BoardSnd34.mp3", kFailureHold},
    .success = {"CONGRATULATIONS !.\nYour Photoshoot is completed. ", "R2BoardSnd35.mp3"},
};

}  // namespace

Photoshoot::Photoshoot() : PhotoSession(kAlbumShoot) {}

// The test is for equality, so it holds at the tenth photo and would be false again at an
// eleventh.
bool Photoshoot::succeedsEarly() const {
    return photoCount() == kAlbumPhotos;
}

void Photoshoot::afterSuccess() {
    FadeReplaceToLeg(SceneId::R2Story1, kAlbumLeg);
}

Photoshoot2::Photoshoot2() : PhotoSession(kMagazineShoot) {}

// The round is won, and will start again from its first stage.
void Photoshoot2::afterSuccess() {
    // Comes before the cover and its animations, so the saved stage doesn't depend on the player
    // watching them.
    saveStage(2, 1);
    MagazineCover& cover = add<MagazineCover>(lastPhotoName());
    run(call([this] { CelebrationBurst(*this); }));
    // The button comes 4.5 seconds in: 0.5 for the cover to pop in and 4 to look at it.
    cover.run(sequence(popIn(0.5), wait(4), call([this] { ShowNextButton(); })));
}

}  // namespace brambleden
