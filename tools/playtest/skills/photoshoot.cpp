// Plays the photo shoots, once the hand has led through the lamps.
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

constexpr char kCamera[] = "UI_CameraBtn.png";
constexpr int kMagazinePhotos = 3;
constexpr int kUntintedPhotos = 6;

// Shared by the two skills below: closePreview() counts the photos and takePhoto() goes by the
// count.
struct Shoot {
    bool dressed = false;
    int photos = 0;
};

void dressInWhatSheOwns(Autoplayer& player) {
    player.wait(0.6);
    // Twice the same round: a category, an item in it, then the close button. A picture that is
    // not there is skipped.
    for (const char* picture : {"DressPnlBtn12.png", "DressPnlBtn12*.png", "FrameClose.png",
                                "DressPnlBtn16.png", "DressPnlBtn16*.png", "FrameClose.png"}) {
        player.tapIfSeen(picture);
        player.wait(1.1);
    }
}

// A new backdrop and pose for every photo, and a new tint for each of the last few.
void restyle(Autoplayer& player, int photos) {
    const Glance glance = player.look();
    const auto set = glance.sprite("PhotoBGB1*.png");
    const auto heroine = glance.figure("*");
    const auto spotlight = glance.sprite("PhotoLight2.png");
    // All three are needed before the first tap; otherwise the photo is taken with the look
    // unchanged.
    if (!set || !heroine || !spotlight) return;
    player.tap(set->centre() + Vec2{-140, -200});
    // The count starts at 0, so the seventh photo is the first with a tint.
    if (photos >= kUntintedPhotos) player.tap(spotlight->centre() + Vec2{0, 230});
    player.tap(heroine->centre());
    player.wait(2.7);
}

bool takePhoto(Autoplayer& player) {
    if (!player.sees(kCamera) || player.sees("BlackBg.png")) return false;
    Shoot& shoot = player.sceneMemory<Shoot>();
    const bool forMagazine = player.sees("PhotoLight4.png");
    // False lets the skills that lead onwards have their turn.
    if (forMagazine && shoot.photos == kMagazinePhotos) return false;

    if (!shoot.dressed) dressInWhatSheOwns(player);
    shoot.dressed = true;
    restyle(player, shoot.photos);
    player.tapIfSeen(kCamera);
    player.wait(1);
    return true;
}

bool closePreview(Autoplayer& player) {
    if (!player.sees("FrameShare.png")) return false;
    player.wait(1);
    player.tapIfSeen("FrameClose.png");
    // Counted here and not at the camera, so a tap that brought up no preview does not count.
    ++player.sceneMemory<Shoot>().photos;
    player.wait(1.2);
    return true;
}

// Within one rank the name decides, so "photo preview" comes before "photo shoot" and an open
// preview is closed before the next photo.
const Skill kPreview{"photo preview", Skill::Rank::Scene, closePreview};
const Skill kPhotos{"photo shoot", Skill::Rank::Scene, takePhoto};

}  // namespace
}  // namespace brambleden
