/*
 * Sends the heroine out to yoga and brings her home again. The calendar and the notice share one
 * sequence under the veil, so the day has turned before the notice comes, and the walk follows
 * both.
 */
#include "scenes/story/round_two/yoga_day.h"

#include "app/look/look.h"
#include "scenes/story/round_two/stage_end.h"

namespace brambleden {

YogaMorning::YogaMorning(SceneFrame& scene) : SceneLeg(scene) {
    const NewDay day{"Day 01", "R2DaySnd1.mp3"};
    const Notice notice{"Morning Yoga Time.", "R2BoardSnd1.mp3"};
    veil_.cover(Night::kLength, sequence(calendar_.turnTo(day), board_.announce(notice, 4)),
                [this] { setOff(); });
}

void YogaMorning::setOff() {
    home_.play(1, after(1, [] { FadeReplace(SceneId::YogaView); }));
}

BackFromYoga::BackFromYoga(SceneFrame& scene) : SceneLeg(scene) {
    YogaLook(home_.heroine);
    home_.play(after(0.5, [] { leaveForStage(2); }));
}

}  // namespace brambleden
