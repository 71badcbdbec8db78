/*
 * Turns a notice into a script that the board runs on itself. arrival() is the shared first half,
 * which ends by starting the typing, and line() adds the hold and the rise. announce() is run by
 * another node: it starts the board's script and then only waits beside it.
 */
#include "app/kit/chain_board.h"

#include "app/sounds.h"

namespace brambleden {
namespace {

constexpr double kTravelTime = 0.5;

double readingTime(const Notice& notice) {
    return lineTime(notice.text, notice.typing.letterTime);
}

}  // namespace

ChainBoard::ChainBoard(const BoardStyle& style)
    : Sprite("CmnChainPop.png"),
      label_(Gen.createLabel(*this, "", kHandFont, {365, style.textY}, style.fontSize, kBlack, 1)) {
    // Moves are relative to this place: a drop of 1100 leads to 745, and an equal rise leads back
    // for the next notice.
    setPosition({384, 1845});
    setZ(style.z);
    label_.setBox({505, 275});
    label_.setAlignment(Align::Centre);
}

Action ChainBoard::arrival(const Notice& notice) {
    return sequence(call([this] { label_.setText(""); }), gatedSound(kEntrySound),
                    moveBy(kTravelTime, {0, -notice.drop}),
                    call([this, notice] { narrate(notice); }));
}

Action ChainBoard::line(const Notice& notice) {
    // narrate() only starts the typing, so the reading time is waited out here: a hold of 2 s and
    // 3 s of reading make 5 s.
    return sequence(arrival(notice), wait(notice.hold + readingTime(notice)),
                    gatedSound(kExitSound), moveBy(kTravelTime, {0, notice.rise}));
}

Action ChainBoard::announce(const Notice& notice, double veilHold) {
    // The default of 2.5 s matches the 0.5 s drop plus the default hold of 2 s, so the veil starts
    // to fade as the board starts to rise.
    return sequence(call([this, notice] { present(notice); }),
                    wait(veilHold + readingTime(notice)));
}

void ChainBoard::narrate(const Notice& notice) {
    playSound(notice.clip);
    if (notice.onSpeak) notice.onSpeak();
    TypewriterReveal(label_, notice.text, notice.typing, notice.afterTyping);
}

}  // namespace brambleden
