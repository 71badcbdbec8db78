// The story's two props that the hint hand does not explain: the entry form and the mobile.
#include "tools/playtest/autoplayer.h"

namespace brambleden {
namespace {

bool pick(Autoplayer& player, const char* prompt, const char* name) {
    const std::optional<Seen> box = player.look().label(prompt);
    if (!box) return false;
    player.tap(*box);
    player.wait(0.3);
    if (const std::optional<Seen> row = player.look().label(name)) player.tap(*row);
    return true;
}

bool fillInForm(Autoplayer& player) {
    if (!player.sees("S1Clg3SubmitBtn.png")) return false;
    if (pick(player, "Select FirstName", "Daisy") || pick(player, "Select LastName", "Walker")) {
        player.wait(0.3);
        return true;
    }
    // The tablet shows before its pickers do.
    if (!player.look().label("Walker")) return false;
    if (const std::optional<Seen> college = player.look().label("College")) {
        player.tap(*college);
        player.type("Brambleden");
        player.wait(0.3);
    }
    player.tapIfSeen("S1Clg3SubmitBtn.png");
    player.wait(1);
    return true;
}

bool wakeMobile(Autoplayer& player) {
    const std::optional<Seen> mobile = player.look().sprite("S2Hm2Mobile1.png");
    if (!mobile || !player.sees(kHintHand)) return false;
    player.tap(*mobile);
    player.tap(*mobile);
    return true;
}

// Where the keys are painted, from the middle of the mobile.
Vec2 keyFor(char digit) {
    constexpr double kColumns[] = {-94, 0, 92};
    constexpr double kRows[] = {96, 2, -85, -172};
    const int index = digit == '0' ? 10 : digit - '1';
    return {kColumns[index % 3], kRows[index / 3]};
}

bool dialSalon(Autoplayer& player) {
    constexpr Vec2 kDelete{126, 183};
    constexpr Vec2 kCall{0, -254};
    constexpr std::string_view kNumber = "9876543210";

    const std::optional<Seen> mobile = player.look().sprite("S2Hm2Mobile3.png");
    if (!mobile) return false;
    const auto press = [&](Vec2 key) {
        player.tap(mobile->centre() + key);
        player.wait(0.15);
    };
    // Somebody may have left digits behind. On an empty number the key does nothing.
    for (std::size_t i = 0; i < kNumber.size(); ++i) player.tap(mobile->centre() + kDelete);
    for (const char digit : kNumber) press(keyFor(digit));
    press(kCall);
    return true;
}

const Skill kForm{"entry form", Skill::Rank::Scene, fillInForm};
const Skill kWake{"sleeping mobile", Skill::Rank::Scene, wakeMobile};
const Skill kDial{"dial pad", Skill::Rank::Scene, dialSalon};

}  // namespace
}  // namespace brambleden
