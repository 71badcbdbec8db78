// A thread that does jobs in the order given, so that no frame has to wait for them.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace brambleden {

// It finishes its jobs before it goes.
class Worker {
public:
    void post(std::function<void()> job);

private:
    // Waits for one. None once the worker is to stop and all is done.
    std::function<void()> nextJob(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) {
        while (const auto job = nextJob(stop)) job();
    }};
};

}  // namespace brambleden
