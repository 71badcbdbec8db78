/*
 * Plays the arrival as a chain in which each method starts its animations or its line and passes
 * the next method along as the callback. Nothing waits for the player. The chain begins at the end
 * of the heroine's walk in the constructor and leaves through openTheContest(), which saves the
 * stage and changes the scene.
 */
#include "scenes/events/beach_welcome.h"

#include "app/kit/motions.h"
#include "app/look/look.h"
#include "app/saved.h"

namespace brambleden {
namespace {

constexpr char kWelcome[] = "Hello, Miss Velmora. Welcome to The Glimmerfest. This is for you. ";
constexpr char kThanks[] = "Thanks for this beautiful bouquet. ";
constexpr char kDirections[] = "Please go to your room, frashen up and take a rest. ";
constexpr char kWait[] = "After some hours competition will be start. ";

constexpr char kBouquetSlot[] = "Bouquet";
constexpr int kForegroundZ = 2;

void tieBalloons(Node& scene, Vec2 position, double firstSwing) {
    Sprite& balloons = Gen.GetSprite(scene, 1, "BeachBaloon2.png", position);
    // Puts the pivot near the lower end, so that the balloons sway above the point where they are
    // tied.
    balloons.setAnchor({0.5, 0.1});
    balloons.run(swing(1, firstSwing));
}

Figure& addPerson(Node& scene, double scale, const char* name, Vec2 position,
                  const char* animation) {
    Figure& person = Gen.GetSkeletonAnimation(scene, scale, name, position, animation);
    person.setZ(kForegroundZ);
    return person;
}

// She is mirrored all the way, which puts her free hand on the host's side.
Action walkTo(double seconds, Vec2 place, double scale) {
    return together(moveTo(seconds, place), scaleTo(seconds, -scale, scale));
}

void openTheContest() {
    saveStage(2, 6);
    FadeReplace(SceneId::LoadingScreen);
}

}  // namespace

// hostBubble_ takes the address of the host's figure for its lips, so host_ has to be declared,
// and thereby initialised, before it.
BeachWelcome::BeachWelcome(SceneFrame& scene)
    : SceneLeg(scene),
      host_(addPerson(scene, 0.7, "QRT0810_anchor_b", {525, 400}, "Idle_eb")),
      heroine_(addPerson(scene, 1, kBackView, {384, -500}, "Walk_bag")),
      heroineBubble_(scene.add<SpeechBubble>(Tail::LeftOfCentre, Vec2{428, 733},
                                             BubbleStyle{.z = kForegroundZ, .openScale = 0.8})),
      hostBubble_(scene.add<SpeechBubble>(
          Tail::RightOfCentre, Vec2{564, 733},
          BubbleStyle{
              .z = kForegroundZ, .openScale = 0.9, .lips = {&host_, "Lipsing_n", "Idle_eb"}})) {
    scene.addBackdrop("BeachSky.png", -1);
    scene.addBackdrop("BeachWater1.png", -1)
        .run(forever(animate(frames("BeachWater%i.png", 1, 3), 0.1)));
    tieBalloons(scene, {0, 195}, -5);
    tieBalloons(scene, {768, 195}, 5);

    host_.showSlot(kBouquetSlot);
    HideAllSlot(heroine_);
    // She must be mirrored before she sets off: from a scale of 1 the way to -0.55 would lead
    // through 0, and she would flip over while walking.
    heroine_.setScale(-1, 1);
    heroine_.run(sequence(wait(1), walkTo(7, {465, 335}, 0.55), call([this] { greet(); })));
}

void BeachWelcome::greet() {
    heroine_.play("Idle_bag");
    // The line has two follow-ups: the bouquet changes hands once the text is typed, while the
    // bubble is still up, and thank() comes when the line is over.
    const Line welcome{
        .text = kWelcome, .clip = "R2BeachAnchor1.mp3", .hold = 1, .afterTyping = [this] {
            handOverBouquet();
        }};
    hostBubble_.say(1, welcome, [this] { thank(); });
}

void BeachWelcome::handOverBouquet() {
    host_.playInTurn({"Bouquet", "Idle_eb"});
    heroine_.playInTurn({"Bouquet", "Idle_Bouquet"});
    // Both figures play their own bouquet animation, so the host's flowers have to vanish partway,
    // when she has hers.
    host_.run(sequence(wait(1), call([this] { host_.hideSlot(kBouquetSlot); })));
}

void BeachWelcome::thank() {
    // She is seen from behind, so nobody moves lips; he settles while her line is still up.
    const Line thanks{
        .text = kThanks, .clip = "R2BeachMainGirl.mp3", .hold = 2, .afterTyping = [this] {
            // The 1.5 seconds stay below the line's hold of 2.
            host_.run(sequence(wait(1.5), call([this] { host_.play("Idle_eb"); })));
        }};
    heroineBubble_.say(1, thanks, [this] { showHerTheWay(); });
}

void BeachWelcome::showHerTheWay() {
    hostBubble_.say(0, {kDirections, "R2BeachAnchor2.mp3", 1}, [this] { walkToHerRoom(); });
}

void BeachWelcome::walkToHerRoom() {
    heroine_.play("Walk_bag_Bouquet");
    // She first steps aside to x = 350 and only then drops to z 1, below the host's 2, so that she
    // passes behind him. Shrinking from 0.55 to 0.2 makes her seem to walk away.
    heroine_.run(sequence(moveTo(1.5, {350, 375}),
                          call([this] { heroine_.setZ(kForegroundZ - 1); }),
                          walkTo(4, {415, 595}, 0.2), call([this] { announceTheWait(); })));
}

void BeachWelcome::announceTheWait() {
    heroine_.play("Idle_Bouquet");
    // She is hidden when the notice is spoken, which the sequence below places after the fade, so
    // the player does not see her disappear. The sequence has no fade-out, so the veil is still up
    // when the clock takes over.
    const Notice notice{.text = kWait, .clip = "R2BoardSnd17.mp3", .onSpeak = [this] {
                            heroine_.setVisible(false);
                        }};
    veil_.run(sequence(fadeIn(BlackVeil::kFadeTime), board_.announce(notice, 3.5),
                       call([this] { passTheHours(); })));
}

void BeachWelcome::passTheHours() {
    // A plain function serves as the callback, as nothing of this leg is needed any more.
    clock_.passTime(0, 0.5, openTheContest);
}

}  // namespace brambleden
