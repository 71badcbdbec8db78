/*
 * Chooses a single leg by the scene number as the scene is constructed; outside 1 to 5 nothing is
 * played.
 */
#include "scenes/story/round_one/r1_story2.h"

#include "scenes/story/round_one/activity_hall.h"
#include "scenes/story/round_one/contest_morning.h"
#include "scenes/story/round_one/home_for_the_day.h"
#include "scenes/story/round_one/leaving_salon.h"
#include "scenes/story/story_shop.h"

namespace brambleden {

R1Story2::R1Story2() : StoryScene(SceneId::R1Story2) {
    switch (RSCENENO) {
        case 1: playLeg<LeavingSalon>(); break;
        // The same homecoming leg serves both halves of the round; here it saves stage 3 and sets
        // its own closing time.
        case 2: playLeg<HomeForTheDay>(/*nextStage=*/3, WayIn{.closeAfter = 5}); break;
        case 3: playLeg<StoryShop>([this] { ShowNextButton(); }); break;
        case 4: playLeg<ContestMorning>(); break;
        case 5: playLeg<ActivityHall>(); break;
    }
}

}  // namespace brambleden
