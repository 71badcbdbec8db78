#include "hosts/sdl/worker.h"

#include <gtest/gtest.h>

#include <future>
#include <numeric>
#include <vector>

namespace brambleden {
namespace {

// Each job is posted once the one before is done, while the thread waits or is about to.
TEST(WorkerTest, AJobPostedAfterAllWereDoneIsDoneToo) {
    Worker worker;
    for (int round = 0; round < 200; ++round) {
        std::promise<int> done;
        worker.post([&] { done.set_value(round); });
        ASSERT_EQ(done.get_future().get(), round);
    }
}

TEST(WorkerTest, JobsAreDoneInTheOrderGivenAndAllBeforeTheWorkerGoes) {
    std::vector<int> done;
    {
        Worker worker;
        for (int job = 0; job < 1000; ++job) worker.post([&done, job] { done.push_back(job); });
    }
    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(done, expected);
}

}  // namespace
}  // namespace brambleden
