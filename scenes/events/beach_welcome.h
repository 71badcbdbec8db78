// The arrival at the beach: the host welcomes the heroine with a bouquet, she goes to her room,
// and the hours until the contest pass.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/scene_frame.h"
#include "app/kit/speech_bubble.h"
#include "app/kit/wait_clock.h"

namespace brambleden {

class BeachWelcome : public SceneLeg {
public:
    explicit BeachWelcome(SceneFrame& scene);

private:
    void greet();
    void handOverBouquet();
    void thank();
    void showHerTheWay();
    void walkToHerRoom();
    void announceTheWait();
    void passTheHours();

    Figure& host_;
    Figure& heroine_;
    SpeechBubble& heroineBubble_;
    SpeechBubble& hostBubble_;
    BlackVeil& veil_ = scene_.add<BlackVeil>();
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2});
    WaitClock& clock_ = scene_.add<WaitClock>();
};

}  // namespace brambleden
