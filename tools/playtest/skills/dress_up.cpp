// Dresses for the show: wears sandals and a dress, and buys them first where they are locked.
#include "engine/text.h"
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

constexpr int kRamp = 1;
constexpr int kDance = 2;

struct Wish {
    int tab;
    int category;
    int item;

    std::string categoryButton() const { return format("DressPnlBtn%i%i.png", tab, category); }
    std::string wardrobeButton() const {
        return format(tab == kDance ? "DressPenalBtn2%i%i.png" : "DressPnlBtn1%i%i.png", category,
                      item);
    }
    std::string shopCard() const { return format("TabPopItem%i%i.png", tab, category); }
    std::string shopWare() const { return format("TabPopItem%i%iP%i.png", tab, category, item); }
};

constexpr Wish kDanceDress{kDance, 1, 1};
constexpr Wish kDanceSandals{kDance, 2, 1};
constexpr Wish kRampSandals{kRamp, 6, 1};

// Kept in the scene's memory, where tryOn() leaves word for goShopping() and dressUp() notes that
// it is done.
struct Outfit {
    int rampDress = 1;
    Wish toBuy = kDanceDress;  // which is also what a visit to the story's shop is used for
    bool isOn = false;
};

// Drags a list along until the picture is well in sight.
std::optional<Seen> scrollTo(Autoplayer& player, const std::string& picture, Vec2 from, Vec2 to) {
    for (int drags = 0; drags < 12; ++drags) {
        const auto thing = player.look().sprite(picture);
        // A picture that only peeks in at the edge does not count, as a tap on its centre would
        // miss.
        if (thing && thing->inSight.contains(thing->centre())) return thing;
        player.drag(from, to);
    }
    return std::nullopt;
}

void tapAndWait(Autoplayer& player, std::string_view picture, double seconds) {
    if (player.tapIfSeen(picture)) player.wait(seconds);
}

// Serves both as a skill of its own and as tryOn()'s test for a locked item. True means that the
// shop was open, not that anything was bought.
bool goShopping(Autoplayer& player) {
    if (!player.sees("TabPop.png")) return false;
    const Wish wish = player.sceneMemory<Outfit>().toBuy;
    player.wait(1.5);
    // These two taps leave whatever page or question the shop is showing, before the way to the
    // ware begins.
    tapAndWait(player, "TabPopBuyNo.png", 0.6);
    tapAndWait(player, "TabPopBack.png", 0.1);
    tapAndWait(player, wish.shopCard(), 0.4);
    if (const auto ware = scrollTo(player, wish.shopWare(), {600, 400}, {250, 400})) {
        player.tap(*ware);
        player.wait(0.6);
        tapAndWait(player, "TabPopBuyYes.png", 0.6);
    }
    tapAndWait(player, "TabPopClose.png", 1.1);
    return true;
}

// True if it went on; a locked item leads to a visit to the shop instead.
bool tryOn(Autoplayer& player, const Wish& wish) {
    tapAndWait(player, wish.categoryButton(), 0.6);
    const auto button = scrollTo(player, wish.wardrobeButton(), {660, 380}, {660, 680});
    if (!button) return false;
    // Noted before the tap, because the tap may open the shop, which buys what is noted here.
    player.sceneMemory<Outfit>().toBuy = wish;
    player.tap(*button);
    player.wait(0.3);
    return !goShopping(player);
}

// If the first try ends in the shop, the second puts on what was bought there.
bool wear(Autoplayer& player, const Wish& wish) {
    return tryOn(player, wish) || tryOn(player, wish);
}

void dressIn(Autoplayer& player, const Wish& sandals, const Wish& dress) {
    // Without the sandals the dress is not tried at all; with both on there is nothing left to do.
    if (!wear(player, sandals) || wear(player, dress)) return;
    // Short of coins: trying things on earns some.
    for (int tries = 0; tries < 40; ++tries) tryOn(player, sandals);
    wear(player, dress);
}

// The interview's wardrobe lists only what she owns.
void dressInWhatIsThere(Autoplayer& player) {
    // The items behind these tabs have other names than a Wish would build, and the star accepts
    // whichever one is there.
    tapAndWait(player, "DressPnlBtn21.png", 0.6);
    tapAndWait(player, "DressPnlBtn12*.png", 0.3);
    tapAndWait(player, "DressPnlBtn22.png", 0.6);
    tapAndWait(player, "DressPnlBtn16*.png", 0.3);
}

// The number is an item of the ramp's category 2, so BEACH leads to DressPnlBtn1216.png. With no
// theme in sight the earlier choice stays.
void noteTheme(Autoplayer& player) {
    constexpr std::pair<const char*, int> kDressForTheme[] = {
        {"BLUE", 5}, {"FREESTYLE", 1}, {"PINK", 1}, {"BEACH", 16}, {"BLACK", 6}, {"JEANS", 5}};
    if (!player.look().label("Your dress theme code*")) return;
    for (const auto& [theme, dress] : kDressForTheme) {
        if (player.look().label(format("*%s*", theme)))
            player.sceneMemory<Outfit>().rampDress = dress;
    }
}

bool dressUp(Autoplayer& player) {
    // Comes before the checks, so that the theme is noted even on a turn that is then passed on.
    noteTheme(player);
    const bool forRamp = player.sees("DressPnlBtn11.png");
    if (!forRamp && !player.sees("DressPnlBtn21.png")) return false;
    if (!player.sees(kNextButton) || player.sceneMemory<Outfit>().isOn) return false;

    player.waitUntil([&] { return !player.sees("BlackBg.png"); }, 2);
    player.wait(0.6);
    if (forRamp) {
        dressIn(player, kRampSandals, {kRamp, 2, player.sceneMemory<Outfit>().rampDress});
    } else if (player.sees("DressPanel2.png")) {
        dressIn(player, kDanceSandals, kDanceDress);
    } else {
        dressInWhatIsThere(player);
    }
    // Set even when something could not be put on; otherwise this skill would start over each turn
    // and the scene would never be left.
    player.sceneMemory<Outfit>().isOn = true;
    return true;
}

// As a popup it has its turn before the dressing, so a shop that is already open is dealt with
// first.
const Skill kShop{"shop", Skill::Rank::Popup, goShopping};
const Skill kDressUp{"dress up", Skill::Rank::Scene, dressUp};

}  // namespace
}  // namespace brambleden
