/*
 * Plays the one leg of round two's story that RSCENENO selects. The number is read once, while the
 * scene is being built, so it has to be set before then. Legs and stages are counted separately:
 * legs 2, 10 and 15 end by leaving for stages 2, 4 and 5.
 */
#include "scenes/story/round_two/r2_story1.h"

#include "app/kit/salon_street.h"
#include "scenes/story/round_two/album_evening.h"
#include "scenes/story/round_two/application_day.h"
#include "scenes/story/round_two/beach_morning.h"
#include "scenes/story/round_two/fetching_the_post.h"
#include "scenes/story/round_two/free_time.h"
#include "scenes/story/round_two/good_news.h"
#include "scenes/story/round_two/interview_day.h"
#include "scenes/story/round_two/interview_dress_up.h"
#include "scenes/story/round_two/salon_day.h"
#include "scenes/story/round_two/stage_end.h"
#include "scenes/story/round_two/yoga_day.h"
#include "scenes/story/story_shop.h"

namespace brambleden {

R2Story1::R2Story1() : StoryScene(SceneId::R2Story1) {
    // A number outside 1 to 16 matches no case and starts no leg.
    switch (RSCENENO) {
        case 1: playLeg<YogaMorning>(); break;
        case 2: playLeg<BackFromYoga>(); break;
        case 3: playLeg<FreeTime>(); break;
        case 4: playLeg<FetchingThePost>(); break;
        case 5: playLeg<ApplicationDay>(); break;
        case 6: playLeg<AlbumEvening>(); break;
        case 7: playLeg<InterviewMorning>(); break;
        case 8: playLeg<InterviewDressUp>(); break;
        case 9: playLeg<OffToInterview>(); break;
        case 10: playLeg<BackFromInterview>(); break;
        case 11: playLeg<GoodNews>(); break;
        case 12: playLeg<OffToSalon>(); break;
        // This step has no leg class of its own, so the scene itself is handed over.
        case 13: walkIntoSalon(*this, SceneId::SpaView2); break;
        case 14: playLeg<BackFromSalon>(); break;
        // The shop leg serves both rounds, so its ending is passed in.
        case 15: playLeg<StoryShop>([] { leaveForStage(5); }); break;
        case 16: playLeg<BeachMorning>(); break;
    }
}

}  // namespace brambleden
