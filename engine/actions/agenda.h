// Everything that one node has going: its running actions and its scheduled callbacks.
#pragma once

#include <string>
#include <string_view>

#include "engine/actions/action.h"

namespace brambleden {

// Whatever it runs may start and stop things on the same agenda.
class Agenda {
public:
    Agenda();
    ~Agenda();

    void run(Action action);
    void stopActions();
    int actionCount() const;

    void schedule(std::string_view name, double seconds, bool repeats, Callback callback);
    void unschedule(std::string_view name);
    void stopAll();

    // Opens a frame, and says whether there is anything to do in it. What is started from here on
    // waits for the next frame, so that it does not matter which node takes its turn first.
    bool beginFrame();
    void advance(Node& node, double seconds);

private:
    struct Running;
    struct Timer;

    std::vector<std::unique_ptr<Running>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::size_t dueActions_ = 0;
    std::size_t dueTimers_ = 0;
};

}  // namespace brambleden
