// A girl idling on screen: a gesture drawn at random, then two idles, over and over.
#pragma once

#include "engine/skeleton/figure.h"

namespace brambleden {

// Plays a random gesture and two idles, and so on until it is stopped.
void playGirlAn(Figure& girl);
// No further gesture starts; the caller gives her something else to do.
void stopGirlAn(Figure& girl);

}  // namespace brambleden
