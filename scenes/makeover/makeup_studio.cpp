/*
 * Runs a visit from the opening notice to the time-up. The constructor draws the veil over the
 * room for the introduction, and startPlay follows with the panels and the timer, which later
 * calls timeUp. Taps from the panels pass scrollBtnEvent first; then they show a tool's items, put
 * an item on her face or open the video offer. The answer to that offer arrives separately,
 * through touchBegan.
 */
#include "scenes/makeover/makeup_studio.h"

#include <algorithm>

#include "app/qvlads.h"

namespace brambleden {

MakeupStudio::MakeupStudio(SceneFrame& scene, StudioVisit visit)
    : scene_(scene), visit_(std::move(visit)) {
    // Tools count from 1, so entry 0 is left alone and entries 1 to 5 are cleared. Items count
    // from 1 as well, which leaves 0 free to mean that nothing is chosen.
    std::fill_n(MAKEUP_SEL.begin() + 1, kMakeupTools, 0);
    veil_.cover(1, introduction(), [this] { startPlay(); });
}

Action MakeupStudio::introduction() {
    Notice rules{visit_.rules, "BoradSnd11.mp3"};
    if (!visit_.news) return board_.announce(rules);

    // The second notice hangs higher, and so does the time-up's after it.
    rules.drop = 900;
    rules.rise = 1000;
    const Action both = sequence(board_.line(*visit_.news), wait(1), board_.line(rules));
    // The board plays the lines by itself, and this action only waits. The wait has to cover both
    // lines and the second between them, because play starts when it ends.
    return sequence(call([this, both] { board_.run(both); }),
                    wait(lineTime(visit_.news->text) + lineTime(rules.text) + 6.5));
}

void MakeupStudio::startPlay() {
    scene_.ShowNextButton();
    panels_.bringIn();
    scene_.AllTouchSetAfter(0.5);
    timer_.start([this] { timeUp(); });
}

void MakeupStudio::timeUp() {
    panels_.takeAway();

    // The board stays for as long as the visit's first notice did, whatever it says now.
    const double reading = lineTime(visit_.news ? visit_.news->text : visit_.rules);
    // With a reading of 5 seconds and a time-up line of 3, the hold is 2 + 5 - 3 = 4.
    const Notice notice{.text = visit_.timeUpLine,
                        .clip = "BoradSnd6.mp3",
                        .hold = 2 + reading - lineTime(visit_.timeUpLine),
                        .typing = {.afterBlank = true}};
    const Action remindOfNext = call([this] {
        if (visit_.showsNextAgain) scene_.ShowNextButton();
    });
    veil_.cover(0.5, sequence(call([this, notice] { board_.present(notice); }), wait(reading),
                              remindOfNext, wait(3)));
}

bool MakeupStudio::scrollBtnEvent() const {
    if (scene_.TouchLock || timer_.secondsLeft() == 0) return false;
    playSound(kTapSound);
    return true;
}

void MakeupStudio::toolTapped(MakeupTool tool) {
    if (!scrollBtnEvent()) return;
    panels_.showItems(tool);
    scene_.TouchLock = true;
    scene_.AllTouchSetAfter(0.5);
}

void MakeupStudio::itemTapped(MakeupItem item) {
    if (!scrollBtnEvent()) return;
    if (VideoLock(item)) {
        offerVideo(item);
    } else {
        apply(item);
    }
}

void MakeupStudio::apply(MakeupItem item) {
    MAKEUP_SEL[item.toolNumber()] = item.number;
    face_.wear(item);
    coins_.CoinReward({435, 510});
}

void MakeupStudio::offerVideo(MakeupItem item) {
    // Kept because the answer comes with a later touch, which knows only its point.
    offered_ = item;
    panels_.setEnabled(false);
    veil_.run(fadeIn(BlackVeil::kFadeTime));
    offer_.open();
}

// Nothing waits for the video: asking for it unlocks the item, which the player then taps again.
void MakeupStudio::touchBegan(Vec2 point) {
    const VideoOfferPopup::Answer answer = offer_.answerAt(point);
    if (answer == VideoOfferPopup::Answer::None) return;
    if (answer == VideoOfferPopup::Answer::Yes) {
        QVLADS::ShowRewardedVideo();
        panels_.unlock(offered_);
    }
    offer_.close(answer);
    // The panels answer again only after the veil has faded, so no tap reaches them through it.
    veil_.run(sequence(fadeOut(BlackVeil::kFadeTime), call([this] { panels_.setEnabled(true); })));
}

}  // namespace brambleden
