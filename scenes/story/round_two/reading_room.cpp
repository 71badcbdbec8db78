/*
 * Adds a magazine, a veil and a notice board to the living room, and ties the heroine's happy face
 * to the board's news.
 */
#include "scenes/story/round_two/reading_room.h"

namespace brambleden {

ReadingRoom::ReadingRoom(SceneFrame& scene, const char* animation, double boardFontSize)
    : LivingRoom(scene, {.table = kCrowdedTable, .animation = animation}),
      magazine(Gen.GetSprite(scene, 1, "CmnMagazine.png", {394, 229})),
      veil(scene.add<BlackVeil>()),
      board(scene.add<ChainBoard>(BoardStyle{.z = 2, .fontSize = boardFontSize})) {}

void ReadingRoom::cheerUp(double delay, Notice news, Callback then) {
    // This replaces any onSpeak the caller had set, but only in this method's own copy.
    news.onSpeak = [this] { heroine.play("Idle_eb_happy"); };
    veil.cover(delay, board.announce(news), std::move(then));
}

}  // namespace brambleden
