/*
 * Draws one theme at random when the room is built, announces it in the briefing, and from then on
 * compares each dress put on with the theme's list. The result goes into SelDressCode as 1 or 0,
 * which outlives the room's own members.
 */
#include "scenes/dressup/theme_room.h"

#include <algorithm>

#include "app/look/slots.h"
#include "engine/random.h"

namespace brambleden {

struct DressTheme {
    const char* name;
    std::vector<int> fittingDresses;
};

namespace {

const DressTheme kThemes[] = {
    {"BLUE COLOUR DRESSES ", {2, 4, 5, 6, 8, 12, 13, 14, 17}},
    {"FREESTYLE DRESSES ", {1, 4, 10, 12, 13, 14}},
    {"PINK COLOUR DRESSES ", {1, 4, 11, 13, 16}},
    {"BEACH WEAR DRESSES ", {16, 17}},
    {"BLACK COLOUR DRESSES ", {3, 6, 7, 11}},
    {"JEANS WEAR DRESSES ", {2, 3, 5, 6}},
};

}  // namespace

// The draw from 1 to 6 becomes an index from 0 to 5. CabinRoom receives the onPutOn handler before
// theme_ is bound, so it must not call it while it is still being constructed.
DressUpR22::DressUpR22()
    : CabinRoom(SceneId::DressUpR22,
                {.occasion = Occasion::Ramp,
                 .timeUp = timeUpNotice(Occasion::Ramp),
                 .board = {.fontSize = 45},
                 .onPutOn = [this](ShopItem item) { judge(item); }},
                SceneId::RampWalk22),
      theme_(kThemes[randomInt(1, std::ssize(kThemes)) - 1]) {
    // Clears any verdict from an earlier visit; a player who puts on no dress keeps this 0.
    SelDressCode = 0;
}

// Three boards, each of which has just risen when the next one drops.
Action DressUpR22::ThemeBriefing(ChainBoard& board) const {
    std::vector<Action> boards;
    // Taken by value, since the elements of the braced list are const and hold is changed below.
    for (Notice notice :
         {Notice{"This is theme based round and wear dresses according to the theme code. ",
                 "R2BoardSnd30.mp3"},
          Notice{format("Your dress theme code :\n\n%s", theme_.name)}, twoMinutesNotice()}) {
        notice.hold = 4;
        boards.push_back(board.announce(notice, 5));
    }
    return sequence(std::move(boards));
}

// A shop that is open vanishes: no dress bought now could be put on.
void DressUpR22::timeIsUp() {
    dressing().shop().setPosition(OffscreenPos);
}

// Other categories leave the verdict alone, and a later dress overrides an earlier one: under the
// beach theme dress 16 gives 1, and changing to dress 3 brings it back to 0.
void DressUpR22::judge(ShopItem item) const {
    if (item.category != static_cast<int>(Wearable::Dress)) return;
    SelDressCode = std::ranges::count(theme_.fittingDresses, item.item) > 0 ? 1 : 0;
}

}  // namespace brambleden
