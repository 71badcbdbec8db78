/*
 * Steps a node's actions and then its timers through one frame at a time. Stopping only marks an
 * entry as over; beginFrame() erases the marked ones and fixes how many are due, so it has to come
 * before advance(). Whatever a callback adds lands behind those counts.
 */
#include "engine/actions/agenda.h"

#include <algorithm>

#include "engine/actions/playback.h"

namespace brambleden {

struct Agenda::Running {
    explicit Running(Action toRun) : action(std::move(toRun)), playback(action) {}

    // The playback keeps a bare pointer into the action's script, so the action lives beside it
    // and is declared first, to be initialised first.
    Action action;
    Playback playback;
    bool over = false;
};

struct Agenda::Timer {
    std::string name;
    double interval;
    double remaining;
    bool repeats;
    Callback callback;
    bool over = false;
};

Agenda::Agenda() = default;
Agenda::~Agenda() = default;

void Agenda::run(Action action) {
    actions_.push_back(std::make_unique<Running>(std::move(action)));
}

void Agenda::stopActions() {
    for (const auto& running : actions_) running->over = true;
}

int Agenda::actionCount() const {
    return std::ranges::count_if(actions_, [](const auto& running) { return !running->over; });
}

void Agenda::schedule(std::string_view name, double seconds, bool repeats, Callback callback) {
    unschedule(name);
    timers_.push_back(std::make_unique<Timer>(
        Timer{std::string(name), seconds, seconds, repeats, std::move(callback)}));
}

void Agenda::unschedule(std::string_view name) {
    for (const auto& timer : timers_) timer->over |= timer->name == name;
}

void Agenda::stopAll() {
    stopActions();
    for (const auto& timer : timers_) timer->over = true;
}

bool Agenda::beginFrame() {
    const auto isOver = [](const auto& entry) { return entry->over; };
    if (!actions_.empty()) std::erase_if(actions_, isOver);
    if (!timers_.empty()) std::erase_if(timers_, isOver);
    dueActions_ = actions_.size();
    dueTimers_ = timers_.size();
    return dueActions_ + dueTimers_ > 0;
}

void Agenda::advance(Node& node, double seconds) {
    for (std::size_t i = 0; i < dueActions_; ++i) {
        // The entry is on the heap, so this reference holds even when a callback starts another
        // action and the vector grows.
        Running& running = *actions_[i];
        if (running.over) continue;
        // Passing the entry's own mark lets stopActions(), called from inside a sequence, halt it
        // before its next term.
        if (running.playback.advance(node, seconds, running.over)) running.over = true;
    }
    for (std::size_t i = 0; i < dueTimers_; ++i) {
        Timer& timer = *timers_[i];
        timer.remaining -= seconds;
        if (timer.over || timer.remaining > kTimeSlack) continue;
        // The remainder is kept, so a repeating timer does not drift.
        timer.remaining = std::max(timer.remaining + timer.interval, 0.0);
        // Settled before the callback, because assigning it afterwards would revive a repeating
        // timer that unscheduled itself there.
        timer.over = !timer.repeats;
        timer.callback();
    }
}

}  // namespace brambleden
