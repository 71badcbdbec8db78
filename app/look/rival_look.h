// The two rivals, numbered as in OTHERGIRL: 2 is Lizza and 3 is Anna. They dress at random.
#pragma once

#include "app/look/look.h"

namespace brambleden {

// For the dance shows. Rival 2 avoids the number of the player's dress and rival 3 that of her
// sandals.
void RivalLook(Figure& dancer, int rival);

// For the ramp: makeup, jewellery, sandals, dress and hair, the same on her front and on a
// BackView.
void RivalLook(Figure& front, Figure& back, int rival, Lips lips = Lips::Bare);

}  // namespace brambleden
