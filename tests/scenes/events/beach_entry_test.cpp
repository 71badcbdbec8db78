/*
 * Follows the beach arrival by its clock and sounds: the first stage leads to the second by
 * itself, and the second ends in one save and a loading screen.
 */
#include "app/look/slots.h"
#include "engine/skeleton/figure.h"
#include "tests/support/game_test.h"

namespace brambleden {
namespace {

using BeachEntryTest = GameTest;

TEST_F(BeachEntryTest, TheDriveEndsAtTheBeachAfter36Seconds) {
    open(SceneId::BeachEntry, 1);
    play(35.9);
    // Together 35.9 and 0.2 seconds bracket the change at 36.
    EXPECT_THAT(drawn("CmnRoadCar.png")->position(), IsAbout(Vec2(398, 959)));
    EXPECT_THAT(seen.scenes, IsEmpty());
    play(0.2);
    EXPECT_THAT(seen.scenes, ElementsAre("BeachEntry 2"));
}

TEST_F(BeachEntryTest, TheBouquetChangesHandsAndSheGoesToHerRoom) {
    open(SceneId::BeachEntry, 2);
    const Figure& host = *figure("QRT0810_anchor_b");
    const Figure& heroine = *figure(kBackView);
    EXPECT_NEAR(playUntilHeard("R2BeachAnchor1.mp3"), 9.25, 0.05);
    EXPECT_EQ(host.slotAlpha("Bouquet"), 1);

    playUntilHeard("R2BeachMainGirl.mp3");
    EXPECT_EQ(host.slotAlpha("Bouquet"), 0);
    EXPECT_EQ(heroine.currentAnimation(), "Idle_Bouquet");
    // The wait counts from the sound before it: 2.5 + 2.45 gives 4.95 seconds.
    EXPECT_NEAR(playUntilHeard("R2BeachAnchor2.mp3"), 2.5 + 35 * 0.07, 0.05);

    playUntilHeard("entry_sfx.mp3");
    EXPECT_TRUE(heroine.isVisible());
    playUntilHeard("R2BoardSnd17.mp3");
    EXPECT_FALSE(heroine.isVisible());

    playUntilDrawn("SpaClockB.png");
    // Nothing may be stored when the clock picture appears; the save falls within the next 6.1
    // seconds.
    EXPECT_THAT(seen.saves, IsEmpty());
    play(6.1);
    EXPECT_THAT(seen.saves, ElementsAre("Round2 6"));
    EXPECT_THAT(seen.scenes, ElementsAre("LoadingScreen 2"));
}

}  // namespace
}  // namespace brambleden
