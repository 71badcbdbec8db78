// HeroineLook: what a girl wears is nothing but which of her figure's slots are shown. A scene
// builds her anew, resets her, and then puts on the outfit and the makeup that the player chose.
#pragma once

#include "app/look/slots.h"
#include "engine/skeleton/figure.h"

namespace brambleden {

// Shows one item and hides all others of its kind. An item that does not exist hides them all.
void wear(Figure& girl, Wearable kind, int item);

// The DefaultLook, for the heroine from the front, from behind or as a dancer: her own dress, hair
// and shoes, and no jewellery, makeup or props. The dancer is left barefoot, and the yoga figure,
// who has nothing else to wear, as she is.
void HideAllSlot(Figure& girl);

// Puts on an item of the RampWardrobe's category `type`, 1 to 6. Any other type changes nothing.
void manageSlot(Figure& girl, int type, int value);
void manageSlot(Figure& front, Figure& back, int type, int value);

// The same for the DanceWardrobe: type 1 is the dress and 2 the sandals.
void manageDanceSlot(Figure& dancer, int type, int value);

// The same for the interview and the photo shoots, which offer only ramp dresses (type 1) and ramp
// sandals (type 2).
void manageInterviewSlot(Figure& girl, int type, int value);

// Everything in DRESS_SEL, as each branch of the game reads it.
void wearRampOutfit(Figure& front, Figure& back);
void wearDanceOutfit(Figure& dancer);
void wearInterviewOutfit(Figure& girl);
void wearInterviewOutfit(Figure& front, Figure& back);

// Only the ramp shows put lipstick on.
enum class Lips { Bare, Painted };

// Puts on the makeup in MAKEUP_SEL.
void MakeupCarry(Figure& girl, Lips lips = Lips::Bare);

// The title screen's look: one item of every kind but lipstick, drawn at random.
void RandomLook(Figure& girl);

// The swimming event's reset: the DefaultLook, but with the hair that fits under a cap, which her
// figure file shows, in place of her own.
void SwimmingLook(Figure& girl);
// Changes her own dress for the swimsuit. The cap is kSwimmingCap.
void wearSwimwear(Figure& girl);

// The back view's reset on yoga days: the yoga outfit, with her own hair and shoes.
void YogaLook(Figure& back);

}  // namespace brambleden
