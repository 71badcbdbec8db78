/*
 * Plays the reception scene as a chain of callbacks: the constructor sets up both figures and
 * their bubbles and starts her walk, the end of the walk calls talk, the last line calls walkOff,
 * and that ends the leg. The heroine's place and scale go from {-100, 170} at 0.6 through {100,
 * 30} at 0.8 to {295, -100} at 1, so she grows as she comes nearer.
 */
#include "scenes/makeover/salon_dialogue.h"

#include "app/kit/conversation.h"
#include "app/kit/walk.h"
#include "app/look/slots.h"
#include "app/saved.h"

namespace brambleden {
namespace {

Figure& seatReceptionist(SceneFrame& scene) {
    Figure& girl = Gen.GetSkeletonAnimation(scene, 1.5, "QRT0810_girl_p", {385, 350}, "Idle_eb");
    girl.hideSlot("R_hend_f");
    // Added after the receptionist, so that this front picture lies over her.
    scene.addBackdrop("S3Sln2BGF.png");
    return girl;
}

SpeechBubble& addBubble(SceneFrame& scene, Tail tail, Vec2 place, Figure& speaker,
                        const char* talk) {
    return scene.add<SpeechBubble>(tail, place, BubbleStyle{.lips = {&speaker, talk, "Idle_eb"}});
}

}  // namespace

// The members are built in the order of their declaration. The figures have to come before the
// bubbles, since each bubble keeps a pointer to its speaker for the lip movement.
SalonDialogue::SalonDialogue(SceneFrame& scene, const char* booking)
    : SceneLeg(scene),
      booking_(format(booking, firstName().c_str())),
      receptionist_(seatReceptionist(scene)),
      heroine_(addGirl(scene, kMainGirl, {{-100, 170}, 0.6}, "Walk")),
      heroineBubble_(addBubble(scene, Tail::Left, {145, 630}, heroine_, "Lipsing_d_lips")),
      receptionistBubble_(
          addBubble(scene, Tail::RightOfCentre, {445, 630}, receptionist_, "Lipsing")) {
    pauseThenWalk(heroine_, goTo(2, {{100, 30}, 0.8}), {.resting = "Idle_eb"}, [this] { talk(); });
}

void SalonDialogue::talk() {
    // The turns are spoken in this order. Only the booking line has two clips, one chosen by her
    // name and one for the rest, because its text differs from player to player.
    const std::vector<Turn> turns = {
        {receptionistBubble_, {"Hello, mam. ", "SlnGirlSnd4.mp3"}},
        {heroineBubble_, {"Hello. ", "MainGirlSnd12.mp3"}},
        {receptionistBubble_, {"How can i help you? ", "SlnGirlSnd5.mp3"}},
        {heroineBubble_,
         {.text = booking_,
          .clip = NamedVoiceClip("MainGirl%s.mp3"),
          .restClip = "MainGirlSnd13.mp3"}},
        {receptionistBubble_,
         {"Let me check. Yes, the next number is your's. Please go and seat. ", "SlnGirlSnd6.mp3"}},
        {heroineBubble_, {"Thank you. ", "MainGirlSnd14.mp3"}},
    };
    LineChain(0.5, turns, [this] { walkOff(); });
}

void SalonDialogue::walkOff() {
    heroine_.play("Walk");
    // She is put back to idle before the leg ends, and goToNextLeg stays last because it hands the
    // scene over.
    heroine_.run(sequence(goTo(3, {{295, -100}, 1}), call([this] { heroine_.play("Idle_eb"); }),
                          call([this] { goToNextLeg(); })));
}

}  // namespace brambleden
