/*
 * Plays the three garden legs of the interview day. The morning turns the calendar under the veil
 * and closes with a notice that leads to the next leg. The departure ends by showing the Next
 * button. The return lets the night fall, turns the calendar again and closes with a notice whose
 * end saves stage 4.
 */
#include "scenes/story/round_two/interview_day.h"

#include "app/look/look.h"
#include "scenes/story/round_two/stage_end.h"

namespace brambleden {

InterviewMorning::InterviewMorning(SceneFrame& scene) : SceneLeg(scene) {
    veil_.cover(Night::kLength, calendar_.turnTo({"Day 02", "R2DaySnd2.mp3"}),
                [this] { announceInterview(); });
}

void InterviewMorning::announceInterview() {
    const Notice notice{"This is your interview day. Let's get ready. ", "R2BoardSnd11.mp3", 2};
    closeWithNotice(veil_, board_, 3, notice, [this] { goToNextLeg(); });
}

OffToInterview::OffToInterview(SceneFrame& scene) : SceneLeg(scene) {
    wearInterviewOutfit(home_.heroine);
    home_.play(1, [this] { scene_.ShowNextButton(); });
}

BackFromInterview::BackFromInterview(SceneFrame& scene) : SceneLeg(scene) {
    wearInterviewOutfit(home_.heroine);
    home_.play([this] { sleep(); });
}

void BackFromInterview::sleep() {
    // The veil's delay is the night's own length, so the calendar follows the nightfall begun
    // here.
    night_.fall();
    veil_.cover(Night::kLength, calendar_.turnTo({"Day 03", "R2DaySnd3.mp3"}),
                [this] { endStage(); });
}

void BackFromInterview::endStage() {
    const Notice notice{"After some hours. ", "R2BoardSnd2.mp3", 3};
    closeWithNotice(veil_, board_, 3, notice, [] { leaveForStage(4); });
}

}  // namespace brambleden
