/*
 * Plays the visit as a chain of callbacks: the door is opened and shut, the talk runs, the tablet
 * brings up the form, and the door is opened and shut again on the way out. Each step sets up the
 * next one when it ends, so cutting a callback stops the leg there. The heroine is played by two
 * figures, heroine_ for coming in and backView_ for going out. Depth changes along the way decide
 * whether the door and the room's wall cover her.
 */
#include "scenes/story/round_one/managers_office.h"

#include "app/kit/celebration.h"
#include "app/kit/conversation.h"
#include "scenes/story/door_walk.h"

namespace brambleden {
namespace {

constexpr char kClosedDoor[] = "S1Clg3Door1.png";
constexpr char kOpenDoor[] = "S1Clg3Door2.png";
constexpr Spot kDoorway{{125, 555}, 0.4};
constexpr Spot kAtTheDesk{{270, 130}, 0.9};
constexpr Rect kTablet{240, 385, 100, 100};

// The turns stand in speaking order, and each is tied to the bubble it appears in. The manager has
// three turns in a row, so the speakers do not simply alternate.
std::vector<Turn> conversation(SpeechBubble& heroine, SpeechBubble& manager) {
    return {
        {heroine,
         {"Hello sir, i want to participate in the event. So please give me the detail about the "
          "event. ",
          "MainGirlSnd2.mp3"}},
        {manager,
         {"Ok that's good. It will be a great experience for your future. ", "ProfSnd1.mp3"}},
        {manager,
         {"The event will be organize after 10 days in activity hall of our college. There are 2 "
          "different rounds in the event. One is dance and other is rampwalk. ",
          "ProfSnd2.mp3"}},
        {manager,
         {"The judges will give you the score according to your performance and the score will be "
          "combine, whoever obtained the high score will be win. ",
          "ProfSnd3.mp3"}},
        {heroine,
         {"Ok i understand about the event. Please tell me how i can participate sir? ",
          "MainGirlSnd3.mp3"}},
        {manager,
         {"Ok for the event you have to fill the form and submit it. Best of luck. ",
          "ProfSnd4.mp3"}},
    };
}

Figure& addManager(Node& office) {
    Figure& manager = Gen.GetSkeletonAnimation(office, 0.5, "QRT0810_manager", {585, -125}, "Idle");
    manager.setZ(2);
    return manager;
}

}  // namespace

// Members are initialised in the order the class declares them, and here that also adds them to
// the scene: corridor, room, heroine, door. Reordering the declarations would change what is drawn
// over what. The form waits at scale 0 and the back view is hidden until each is needed.
ManagersOffice::ManagersOffice(SceneFrame& scene)
    : SceneLeg(scene),
      corridor_(scene.addBackdrop("S1Clg3BGB.png")),
      room_(scene.addBackdrop("S1Clg3BG.png")),
      heroine_(addGirl(scene, kMainGirl, kDoorway, "Idle")),
      door_(scene.addBackdrop(kClosedDoor)),
      desk_(scene.addBackdrop("S1Clg3Table.png", 2)),
      manager_(addManager(scene)),
      backView_(addGirl(scene, kBackView, kAtTheDesk, "Idle")),
      herBubble_(scene.add<SpeechBubble>(Tail::Left, Vec2{293, 844}, BubbleStyle{.z = 2})),
      hisBubble_(scene.add<SpeechBubble>(Tail::RightOfCentre, Vec2{612, 716},
                                         BubbleStyle{.z = 2, .fontSize = 25})),
      veil_(scene.add<BlackVeil>()),
      form_(scene.add<EntryForm>(scene, kTabletForm)) {
    backView_.setVisible(false);
    backView_.setZ(1);
    form_.setScale(0);
    herBubble_.setLips({&heroine_, "Lipsing_d_lips", "Idle_eb"});
    hisBubble_.setLips({&manager_, "Lipsing", "Idle"});
    awaitDoorOpened(1, [this] { comeIn(); });
}

void ManagersOffice::awaitDoorOpened(double delay, Callback then) {
    // `then` runs before the sound and the picture change, all within the same tap. It is passed
    // in because the door is opened twice, once to let her in and once to let her out.
    scene_.awaitTap(delay, {.area = {0, 625, 100, 150}, .sound = ""}, [this, then] {
        then();
        playSound(kDoorSound);
        door_.setPicture(kOpenDoor);
    });
}

void ManagersOffice::awaitDoorClosed(double delay, Callback then) {
    scene_.awaitTap(delay, {.area = {195, 825, 100, 100}, .sound = kDoorSound}, [this, then] {
        door_.setPicture(kClosedDoor);
        then();
    });
}

void ManagersOffice::comeIn() {
    // She was added before the door, so she starts out behind it; the higher level brings her in
    // front as she enters.
    heroine_.setZ(1);
    walk(heroine_, goTo(6, kAtTheDesk), {.resting = "Idle_eb"});
    const Action talk = sequence(wait(0.5), call([this] { askAboutContest(); }));
    // The walk takes 6 seconds and the door can be shut from 6.5, when she is already at the desk.
    // The talk then starts half a second after that tap.
    awaitDoorClosed(6.5, [this, talk] { door_.run(talk); });
}

void ManagersOffice::askAboutContest() {
    LineChain(0, conversation(herBubble_, hisBubble_), [this] { awaitTablet(); });
}

void ManagersOffice::awaitTablet() {
    scene_.awaitTap(1, {.area = kTablet}, [this] { openForm(); });
}

void ManagersOffice::openForm() {
    form_.run(zoomIn(0.5));
    // The form takes the same 0.5 seconds to grow as the veil takes to darken, so the pickers
    // appear only once the form has its full size.
    veil_.run(sequence(fadeIn(0.5), call([this] { form_.showPickers(); })));
    form_.open([this] { putFormAway(); });
}

// Every other step is a guided tap, so this is only asked while the form is open and complete.
void ManagersOffice::stepTouched(Vec2 point) {
    // The form gets the touch first. One that it does not take counts only on the tablet, where it
    // opens the form again.
    if (form_.stepTouched(point) || !kTablet.contains(point)) return;
    scene_.acceptStep();
    openForm();
}

void ManagersOffice::putFormAway() {
    form_.run(sequence(wait(0.5), zoomOut(0.5)));
    // An opening that is still under way would bring the pickers back.
    veil_.stopActions();
    // The form is gone after 1 second, the veil after 1.5, and she speaks at 2.5, with the room in
    // full view.
    veil_.run(sequence(fadeOut(1.5), wait(1), call([this] { thankHim(); })));
}

void ManagersOffice::thankHim() {
    playSound("MainGirlSnd4.mp3");
    Line thanks = musing("Ok thank you sir. ", "");
    thanks.typing.afterBlank = true;
    const Callback leave = [this] { turnToLeave(); };
    herBubble_.say(0, thanks, [this, leave] { awaitDoorOpened(1, leave); });
}

void ManagersOffice::turnToLeave() {
    // The back view is shown at the desk before walkOut hides the front figure in the next action,
    // so there is no moment without her.
    backView_.run(sequence(wait(0.5), show(), call([this] { walkOut(); })));
}

void ManagersOffice::walkOut() {
    heroine_.setVisible(false);
    // Four seconds to the doorway and two beyond it make 6, the same as the delay before the door
    // can be shut behind her.
    const Action way =
        sequence(goTo(4, kDoorway), call([this] { passBehindWall(); }), moveBy(2, {-200, 50}));
    walk(backView_, way, {.resting = nullptr});
    awaitDoorClosed(6, [this] { celebrateThenShowNext(scene_); });
}

void ManagersOffice::passBehindWall() {
    // Until now the room and the door lay below backView_, which is at level 1. They are raised
    // only at the doorway, since doing it sooner could hide her while she is still inside.
    room_.setZ(1);
    door_.setZ(1);
}

}  // namespace brambleden
