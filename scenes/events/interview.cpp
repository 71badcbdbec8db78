/*
 * Runs the interview as a chain of steps, each of which hands the next one to a tap, an action or
 * the end of a conversation. The player's taps work the door, the album and the quiz, and the
 * score then splits the chain: failing leads to a popup, passing to the farewell and the way out.
 * The heroine is two figures, one seen from the front and one from behind, of which one is visible
 * at a time. Tap waits are timed by hand against the walks, so the two durations have to be
 * changed together.
 */
#include "scenes/events/interview.h"

#include "app/kit/celebration.h"
#include "app/kit/conversation.h"
#include "app/kit/walk.h"
#include "app/look/look.h"
#include "app/saved.h"
#include "scenes/events/interview_questions.h"

namespace brambleden {

// One of the door's two pictures, with the part of the scene that the door fills in it.
struct DoorLook {
    const char* picture;
    // In scene coordinates, as corner and size: the closed door starts at x = 286 and is 216 wide,
    // which centres it on 394, next to the picture's 393.
    Rect drawn;
    Vec2 handle;
};

namespace {

// A score of 6 passes and 5 fails. The notices in explainRules() and fail() spell the number out,
// so they have to change with it.
constexpr int PassMark = 6;
constexpr int kStoryLegAfterwards = 10;

// She passes in front of the door and then of the chair, but always stays behind the table.
constexpr int kDoorZ = 1;
constexpr int kChairZ = 2;
constexpr int kTableZ = 3;

constexpr Spot kCorridor{{400, 575}, 0.4};
constexpr Spot kAtTable{{430, 100}, 1};
constexpr Spot kSeat{{250, 100}, 0.85};
constexpr Vec2 kBubbleWhenStanding{485, 824};
constexpr Vec2 kBubbleWhenSeated{305, 735};

// The door's pictures are as tall as the room behind the desk, but the door takes up only part of
// them: a tap counts where the door itself is drawn, and the hand points at its handle.
constexpr DoorLook kClosedDoor{"InterDoor1.png", {286, 558, 216, 448}, {305, 785}};
// Covers x from 498 to 582, beside the closed door rather than over it, so a tap has to be awaited
// with the look that is on show.
constexpr DoorLook kOpenDoor{"InterDoor2.png", {498, 532, 84, 496}, {545, 765}};

constexpr Gait kWithAlbum{"Walk_album", "Idle_eb_album"};
constexpr Gait kEmptyHanded{"Walk", "Idle_eb"};

// Returns the album, which is unseen until she puts it down.
Sprite& furnish(Node& office) {
    Gen.GetSprite(office, 1, "InterChair.png", {260, 540}, kChairZ);
    Gen.GetSprite(office, 1, "InterTable.png", {395, 260}, kTableZ);
    // Starts upright at the place where she will hold it; putAlbumDown() shows it there and lays
    // it on the table.
    Sprite& album = Gen.GetSprite(office, 1, "InterAlbum.png", {249, 528}, kTableZ);
    album.setVisible(false);
    album.setRotation(90);
    return album;
}

Figure& addManager(Node& office) {
    Figure& manager = Gen.GetSkeletonAnimation(office, 0.5, "QRT0810_manager", {585, -125}, "Idle");
    // On the table's level, and thus in front of her wherever she walks.
    manager.setZ(kTableZ);
    return manager;
}

// The lips given here are the bubble's usual ones; a single line can bring its own, as her
// greeting does.
SpeechBubble& addBubble(Node& office, Vec2 position, const LipSync& lips) {
    return office.add<SpeechBubble>(Tail::RightOfCentre, position,
                                    BubbleStyle{.z = kTableZ, .lips = lips});
}

Line indented(std::string text, std::string clip) {
    return {.text = std::move(text), .clip = std::move(clip), .typing = kIndented};
}

FailPopup::Exits exitsAfterFailing() {
    return {.level = [] { FadeReplace(SceneId::LevelScreen); },
            .replay = [] { FadeReplace(SceneId::Interview); }};
}

}  // namespace

// Members are built in the order of their declaration, which matters here: the bubbles need the
// figures, the quiz needs her bubble, and the popup needs the veil.
Interview::Interview()
    : SceneFrame(SceneId::Interview, "InterBG.png", HudTouchGuard::Full),
      heroine_(addGirl(*this, kMainGirl, kCorridor, kWithAlbum.resting)),
      door_(Gen.GetSprite(*this, 1, kClosedDoor.picture, {393, 642}, kDoorZ)),
      backView_(addGirl(*this, kBackView, kAtTable, "Idle")),
      album_(furnish(*this)),
      manager_(addManager(*this)),
      herBubble_(addBubble(*this, kBubbleWhenStanding, {&heroine_, "Lipsing_d_lips", "Idle_eb"})),
      hisBubble_(addBubble(*this, {598, 624}, {&manager_, "Lipsing", "Idle"})),
      quiz_(*this, herBubble_, quizSetup()),
      veil_(add<BlackVeil>(5)),
      board_(add<ChainBoard>()),
      failPopup_(add<FailPopup>(*this, veil_, FailPopup::kLost, exitsAfterFailing())) {
    backView_.setVisible(false);
    // The whole outfit on both views, so that she keeps her sleeves when she turns to go.
    wearInterviewOutfit(heroine_, backView_);
    awaitDoor(1, kClosedDoor, [this] { walkIn(); });
}

// Called while the scene is still under construction, so it may read heroine_ but not the members
// built after the quiz. onEnd does reach those, which is fine only because it runs when the
// questions are over.
QuizRound::Setup Interview::quizSetup() {
    return {.bank = interviewQuestions(),
            .dots = ProgressDots::With,
            .alarm = {.from = 5},
            .player = {heroine_, kBubbleWhenSeated},
            .onEnd = [this](int score) { endQuiz(score); }};
}

void Interview::awaitDoor(double delay, const DoorLook& door, Callback then) {
    awaitTap(delay, {.area = door.drawn, .hint = door.handle, .sound = ""}, std::move(then));
}

// Changes sound and picture only. Where a tap counts is set apart from this by awaitDoor(), so
// both must be given the same look when one follows the other.
void Interview::swingDoor(const DoorLook& door) {
    playSound("DoorOpen.mp3");
    door_.setPicture(door.picture);
}

// --- Before the questions

void Interview::walkIn() {
    heroine_.setZ(kDoorZ);
    walk(heroine_, goTo(6, kAtTable), kWithAlbum);
    swingDoor(kOpenDoor);
    // The walk takes 6 seconds, so the door can be closed only half a second after she has
    // arrived.
    awaitDoor(6.5, kOpenDoor, [this] { closeDoor(); });
}

void Interview::closeDoor() {
    swingDoor(kClosedDoor);
    run(sequence(wait(0.5), call([this] { greet(); })));
}

void Interview::greet() {
    // She still carries the album, so this line replaces the bubble's lips with the pair that
    // shows it; otherwise it would disappear from her arms while she speaks.
    const Line hello{.text = "Hello. Good morning, sir. ",
                     .clip = "R2InterMainGirl1.mp3",
                     .lips = LipSync{&heroine_, "album_lipsing", kWithAlbum.resting}};
    const Line welcome{"Hello. Good morning. Please have a seat. ", "R2InterPhilipe1.mp3"};
    // Prepared here but run only when both lines are over; the callback keeps its own copy.
    const Action sitDown = sequence(wait(1), call([this] { takeSeat(); }));
    LineChain(0, {{herBubble_, hello}, {hisBubble_, welcome}}, [this, sitDown] { run(sitDown); });
}

void Interview::takeSeat() {
    // Raised from the door's level to the chair's, so that she is not hidden behind the chair, yet
    // still below the table.
    heroine_.setZ(kChairZ);
    walk(heroine_, goTo(2, kSeat), kWithAlbum);
    // The area runs from 150 to 350 and from 430 to 630, around the album's starting place at
    // (249, 528). It opens half a second after the 2 seconds of her walk.
    awaitTap(2.5, {.area = {150, 430, 200, 200}, .sound = ""}, [this] { putAlbumDown(); });
}

void Interview::putAlbumDown() {
    // Her empty-handed pose and the album's appearance have to come together, or the album would
    // be seen twice or not at all.
    heroine_.play(kEmptyHanded.resting);
    album_.run(sequence(show(), together(moveTo(0.5, {330, 470}), rotateTo(0.5, 0)), wait(1),
                        call([this] { giveName(); })));
}

void Interview::giveName() {
    // Her bubble was placed for a standing figure; from here on she speaks sitting down, in the
    // quiz too.
    herBubble_.setPosition(kBubbleWhenSeated);
    // The temporary string behind c_str() lives until the whole expression is done, so the pointer
    // is good while format() reads it.
    const std::string herName =
        format("My name is %s. I mailed you yesterday. ", firstName().c_str());
    LineChain(
        0,
        {{hisBubble_, indented("What is your name ? ", "R2InterPhilipe2.mp3")},
         {herBubble_, indented(herName, NamedVoiceClip("R2InterMainGirlName%s.mp3"))},
         {hisBubble_, indented("Yes, we got your mail. Let's start your question answer round. ",
                               "R2InterPhilipe3.mp3")},
         {herBubble_, indented("Ok, sir. I am ready for this round. ", "R2InterMainGirl2.mp3")}},
        [this] { explainRules(); });
}

void Interview::explainRules() {
    const Notice rules{"You have to answer at least 6 correctly out of 10 questions. ",
                       "R2BoardSnd14.mp3"};
    // The quiz starts from the callback, so no question appears before the rules have been
    // announced.
    veil_.cover(1, board_.announce(rules), [this] { quiz_.start(); });
}

// --- After them

void Interview::endQuiz(int score) {
    score >= PassMark ? pass() : fail();
}

// Unlike pass(), this fades the veil in without taking it away, so that the popup comes up over a
// dark scene.
void Interview::fail() {
    const Notice verdict{"You did not answer 6 out of 10 questions correctly. ",
                         "R2BoardSnd15_1.mp3"};
    veil_.run(sequence(wait(1), fadeIn(BlackVeil::kFadeTime), board_.announce(verdict), wait(1),
                       call([this] { failPopup_.reveal(0); })));
}

void Interview::pass() {
    CelebrationBurst(*this);
    const Notice verdict{.text = "CONGRATULATIONS !\nYour are completed this round. ",
                         .clip = "R2BoardSnd15.mp3",
                         .typing = kIndented};
    veil_.cover(4, board_.announce(verdict), [this] { sayFarewell(); });
}

void Interview::sayFarewell() {
    const Line farewell{
        "Weldone. Now you can go home. We will check your album and call you letter. ",
        "R2InterPhilipe5.mp3"};
    LineChain(0,
              {{hisBubble_, farewell},
               {herBubble_, indented("Thank you, sir. I will be wait. ", "R2InterMainGirl3.mp3")}},
              [this] { standUp(); });
}

void Interview::standUp() {
    // Brings her back to the exact spot where the back view has been waiting unseen, so that the
    // exchange in walkOut() does not make her jump.
    walk(heroine_, goTo(2, kAtTable), kEmptyHanded);
    awaitDoor(2.5, kClosedDoor, [this] { walkOut(); });
}

void Interview::walkOut() {
    swingDoor(kOpenDoor);
    // Hidden and shown in the same step, so there is neither a gap nor a double. The back view has
    // not moved since the scene was built.
    heroine_.setVisible(false);
    backView_.setVisible(true);
    walk(backView_, goTo(6, kCorridor));
    awaitDoor(6.5, kOpenDoor, [this] { closeDoorBehindHer(); });
}

void Interview::closeDoorBehindHer() {
    swingDoor(kClosedDoor);
    // The chain ends here; nothing more happens until the player uses the button.
    ShowNextButton(2);
}

void Interview::leaveByNext() {
    // Enters the story at leg 10, the part that follows the interview, instead of at its
    // beginning.
    FadeReplaceToLeg(SceneId::R2Story1, kStoryLegAfterwards, kNextFade);
}

}  // namespace brambleden
