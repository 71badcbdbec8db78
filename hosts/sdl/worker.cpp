/*
 * Passes jobs from the posting threads to the worker's own through a queue under a mutex.
 */
#include "hosts/sdl/worker.h"

namespace brambleden {

void Worker::post(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    posted_.notify_one();
}

std::function<void()> Worker::nextJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // The wait returns the predicate's value, so after a stop the queued jobs still come out
    // before null ends the loop.
    if (!posted_.wait(lock, stop, [this] { return !jobs_.empty(); })) return nullptr;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
}

}  // namespace brambleden
