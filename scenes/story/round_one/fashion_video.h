// The open laptop with its fashion video: a model in a random look walks the runway, for ever.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

// It waits in the middle of the scene at scale 0.
class FashionVideo : public Sprite {
public:
    FashionVideo();

    void play();

private:
    void strikePoses();
    void walkBack();

    Sprite& screen_;
    Figure& model_;
    Figure& backView_;
};

}  // namespace brambleden
