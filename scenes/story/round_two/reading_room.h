// The living room on round two's first day, when a magazine lies on the table and the narrator
// has things to tell.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "scenes/story/living_room.h"

namespace brambleden {

class ReadingRoom : public LivingRoom {
public:
    explicit ReadingRoom(SceneFrame& scene, const char* animation = "Idle_eb_normal",
                         double boardFontSize = 50);

    void startReading() { heroine.playInTurn({"Idle_eb_book", "Book_reeding"}); }
    // After the delay the board brings welcome news: she beams as it is read out.
    void cheerUp(double delay, Notice news, Callback then);

    Sprite& magazine;
    BlackVeil& veil;
    ChainBoard& board;
};

}  // namespace brambleden
