/*
 * Maps the current scene number to one leg of the story, chosen once when the scene is
 * constructed. A number outside 1 to 8 starts nothing.
 */
#include "scenes/story/round_one/r1_story1.h"

#include "app/kit/salon_street.h"
#include "scenes/story/round_one/college_gate.h"
#include "scenes/story/round_one/evening_in.h"
#include "scenes/story/round_one/home_for_the_day.h"
#include "scenes/story/round_one/leaving_college.h"
#include "scenes/story/round_one/managers_office.h"
#include "scenes/story/round_one/notice_board.h"
#include "scenes/story/round_one/salon_morning.h"

namespace brambleden {

R1Story1::R1Story1() : StoryScene(SceneId::R1Story1) {
    switch (RSCENENO) {
        case 1: playLeg<CollegeGate>(); break;
        case 2: playLeg<NoticeBoard>(); break;
        case 3: playLeg<ManagersOffice>(); break;
        case 4: playLeg<LeavingCollege>(); break;
        // Reaching home here saves stage 2 of round one.
        case 5: playLeg<HomeForTheDay>(/*nextStage=*/2, WayIn{}); break;
        case 6: playLeg<EveningIn>(); break;
        case 7: playLeg<SalonMorning>(); break;
        // This case builds no leg: a shared helper is handed the scene itself, along with the spa
        // as its destination.
        case 8: walkIntoSalon(*this, SceneId::SpaView); break;
    }
}

}  // namespace brambleden
