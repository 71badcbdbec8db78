// The heroine crosses the college lobby to the activity hall, where the judges' stage is waiting.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/scene_frame.h"

namespace brambleden {

class ActivityHall : public SceneLeg {
public:
    explicit ActivityHall(SceneFrame& scene);

private:
    void walkIn();

    Figure& heroine_;
    Sprite& nearWall_;
    BlackVeil& veil_;
    ChainBoard& board_;
};

}  // namespace brambleden
