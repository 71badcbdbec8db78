/*
 * Builds the three performers of a dance show, dresses them, and switches them between dancing and
 * waiting.
 */
#include "scenes/shows/dancers.h"

#include "app/look/gestures.h"
#include "app/look/rival_look.h"

namespace brambleden {

// The number has to lie between 1 and kDances. Callers use the returned length to hold back the
// next tap.
double dance(Figure& girl, int number) {
    const std::string animation = format("Dance_%i", number);
    girl.play(animation);
    return girl.duration(animation);
}

Dancers::Dancers(Node& stage, const Marks& marks)
    : lizza(addPerformer(stage, "QRT0810_dance_g_2", marks.lizza)),
      anna(addPerformer(stage, "QRT0810_dance_g_3", marks.anna)),
      heroine(addPerformer(stage, kDanceGirl, marks.heroine)) {
    RivalLook(lizza, 2);
    RivalLook(anna, 3);
    playGirlAn(heroine);
    wearDanceOutfit(heroine);
    MakeupCarry(heroine);
}

void Dancers::rest() const {
    playGirlAn(heroine);
    lizza.play(kStanding);
    anna.play(kStanding);
}

}  // namespace brambleden
