/*
 * Keeps a girl moving by a chain: playGirlAn queues a gesture and two idles, then schedules itself
 * for the moment they end, until stopGirlAn removes that timer.
 */
#include "app/look/gestures.h"

#include "engine/random.h"

namespace brambleden {
namespace {

constexpr std::string_view kGestureTimer = "playGirlAn";
constexpr std::string_view kGestures[] = {"Laugh",    "Look_left", "Look_right", "Random_1",
                                          "Random_2", "Random_3",  "Random_4",   "Random_5"};

}  // namespace

void playGirlAn(Figure& girl) {
    const std::string_view gesture = kGestures[randomInt(0, std::ssize(kGestures) - 1)];
    girl.playOnce(gesture);
    girl.queueOnce("Idle_eb");
    girl.queueOnce("Idle");
    // A gesture of 2 seconds with idles of 1 and 3 brings the next gesture after 6.
    const double seconds =
        girl.duration(gesture) + girl.duration("Idle_eb") + girl.duration("Idle");
    // An empty figure has nothing to wait for.
    if (seconds > 0) girl.scheduleOnce(kGestureTimer, seconds, [&girl] { playGirlAn(girl); });
}

void stopGirlAn(Figure& girl) {
    // Only the timer goes; animations already playing or queued are left as they are.
    girl.unschedule(kGestureTimer);
}

}  // namespace brambleden
