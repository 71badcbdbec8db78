/*
 * Plays the quiz show as a chain of callbacks, built directly on SceneFrame and not on RampShow.
 * The constructor starts openShow(), and the host's lines, the door and the interview lead to the
 * rules board, which calls startShow(). The rivals then come in on a timed script run by the door,
 * and the quiz takes over until its panel has gone. walkOff() ends the show with the last popup.
 * Steps without a callback between them are matched only by their waits, so those times depend on
 * each other.
 */
#include "scenes/shows/ramp_walk2.h"

#include "app/kit/celebration.h"
#include "app/saved.h"

namespace brambleden {
namespace {

// Where each girl waits for the others, and where she stands for the quiz.
constexpr Spot kHeroineWaits{{170, 170}, 0.8};
// Anna first stops in the middle, behind the others; lineUp() later sends her to the left, where
// the heroine has been waiting.
constexpr Spot kAnnaWaits{{385, 255}, 0.7};
constexpr Spot kCentre{{384, 75}, 0.9};
constexpr Spot kRight{{575, 190}, 0.8};
constexpr Spot kLeft{{170, 190}, 0.8};

constexpr int kLandingZ = 1;
constexpr int kPierZ = 2;
constexpr int kFrontZ = 3;

// The makeup room leads on to the ramp cabin and this show again, or to the dance.
CompletePopup::Exits exitsToMakeupRoom() {
    // Both exits open the same scene, and only MakeUpRedir tells them apart: 1 for level, 2 for
    // next. It is set before the fade so that it is in place for the new scene.
    const auto toMakeupRoom = [](int redirection) {
        MakeUpRedir = redirection;
        FadeReplace(SceneId::Makeup2);
    };
    return {.level = std::bind_front(toMakeupRoom, 1), .next = std::bind_front(toMakeupRoom, 2)};
}

void walkDownPier(const Model& model, Spot spot, Callback then = {}) {
    parade(model.front, kPierZ, goTo(10, spot), std::move(then));
}

Action leave(const Model& model) {
    // The model is captured by copy, as the action runs long after this function has returned.
    return call([model] { model.walkOff(goTo(13, seaside::kBehindDoor), 50); });
}

}  // namespace

// Members are built in the order the class declares them, and that order matters: the stage before
// the people, the host before the quiz that borrows his bubble, the veil before the popups, the
// coin bar before the icons. The quiz's callbacks use icons_, which is built later, so they must
// not run during construction.
RampWalk2::RampWalk2()
    : SceneFrame(SceneId::RampWalk2, seaside::kBackground, HudTouchGuard::Full),
      door_(seaside::addStage(*this)),
      heroine_(Model::heroine(*this, {seaside::kBehindDoor, kCentre})),
      lizza_(Model::rival(*this, 2, {seaside::kBehindDoor, kRight}, Lips::Painted)),
      anna_(Model::rival(*this, 3, {seaside::kBehindDoor, kLeft}, Lips::Painted)),
      heroineBubble_(add<SpeechBubble>(Tail::LeftOfCentre, Vec2{385, 695},
                                       BubbleStyle{.z = 5, .openScale = 0.8})),
      host_(*this, seaside::kHost),
      lamps_(*this, seaside::kLamps),
      quiz_(*this, host_.bubble(), {heroine_.front, lizza_.front, anna_.front},
            {.questionsDone = [this] { icons_.stop(); }, .panelGone = [this] { walkOff(); }}),
      veil_(add<BlackVeil>(5)),
      board_(add<ChainBoard>()),
      completePopup_(add<CompletePopup>(*this, veil_, exitsToMakeupRoom())),
      howToPlay_(add<HowToPlayBoard>(veil_, [this] { startShow(); })),
      coinBar_(add<CoinBar>(*this)),
      icons_(add<BonusIcons>(*this, coinBar_)) {
    openShow();
}

// --- The host and the heroine

void RampWalk2::openShow() {
    const Speech welcome{"Hello all, I am joseph and today i am hosting a event of Glimmerfest. ",
                         "R2Ramp1Anchor1.mp3"};
    const Speech invitation{"Let's invite our first contestant. Please come on the stage. ",
                            "R2Ramp1Anchor2.mp3"};
    host_.bubble().run(sequence(wait(1), host_.line(welcome), host_.line(invitation),
                                door_.admit([this] { walkIn(); })));
}

void RampWalk2::walkIn() {
    parade(heroine_.front, kLandingZ, goTo(5, seaside::kLanding), [this] { interview(); });
}

void RampWalk2::interview() {
    const RampHost::Questions questions{
        .question = {"Hello Miss Velmora. What is your name? Tell us something about yourself.  ",
                     "R2Ramp1Anchor3.mp3", kIndented},
        .answer = format("My name is %s. I am 19 years old and i am from K.T. college. ",
                         firstName().c_str()),
        .thanks = {"Thank you now please show your performance. ", "R2Ramp1Anchor4.mp3"},
    };
    host_.interview(heroine_.front, heroineBubble_, questions, [this] { showRules(); });
}

void RampWalk2::showRules() {
    howToPlay_.reveal(1, [this] { host_.figure().setVisible(false); });
}

// --- The three contestants

void RampWalk2::startShow() {
    // The bonus icons started here go on through the walks and the quiz, until questionsDone stops
    // them.
    lamps_.sway();
    icons_.start();
    AllTouchSet();
    walkDownPier(heroine_, kHeroineWaits, [this] { callRivals(); });
}

void RampWalk2::callRivals() {
    const Notice notice{.text = "All the competitors come on the stage one by one. ",
                        .clip = "R2BoardSnd21.mp3",
                        .hold = 4};
    veil_.cover(0.5, board_.announce(notice, 5), [this] { rivalsWalkIn(); });
}

void RampWalk2::rivalsWalkIn() {
    lizza_.front.setVisible(true);
    // Both rivals start from the same spot behind the door. Anna is shown only after three
    // seconds, when the door has closed behind Lizza, so she isn't seen while Lizza comes out.
    anna_.front.run(sequence(wait(3), show()));
    // Each admit() takes three seconds: one to open, one to hold, one to close. So Lizza sets off
    // at 1 second and Anna at 15, the line-up begins at 27 and the quiz is announced at 31.
    door_.run(sequence(door_.admit([this] { walkDownPier(lizza_, kRight); }), wait(11),
                       door_.admit([this] { walkDownPier(anna_, kAnnaWaits); }), wait(10),
                       call([this] { lineUp(); }), wait(4), call([this] { announceQuiz(); })));
}

void RampWalk2::lineUp() {
    // The heroine and Anna cross on their way, so the heroine gets the higher z. Lizza is already
    // in her place.
    parade(heroine_.front, kFrontZ, goTo(3, kCentre));
    parade(anna_.front, kPierZ, goTo(3, kLeft));
}

void RampWalk2::announceQuiz() {
    const Notice notice{"Be prepared for the general knowledge round. ", "R2BoardSnd22.mp3"};
    veil_.cover(1, board_.announce(notice), [this] { quiz_.start(); });
}

// They leave five seconds apart, and the door stays open until the last of them is through.
void RampWalk2::walkOff() {
    CelebrationBurst(*this);
    run(sequence(leave(heroine_), wait(5), leave(lizza_), wait(5), leave(anna_)));
    // The girls set off at 0, 5 and 10 seconds. The door opens from 5 to 6, starts to close at 25,
    // and the popup follows at 26. Nothing here waits for the walks to end, so a slower walk needs
    // a longer wait.
    door_.run(sequence(wait(5), door_.open(), wait(19), door_.close(),
                       call([this] { completePopup_.reveal(); })));
}

}  // namespace brambleden
