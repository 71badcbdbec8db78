/*
 * Checks that triangles handed over in batches come out complete and in order, in calls of limited
 * length. quads() builds the input, drawnOf() feeds it through one GeometryCalls and records what
 * the draw callback receives, and the tests compare that with a list worked out directly from the
 * same batches. Corners carry a running number as their x, so a lost, repeated or misplaced one
 * shows up as a wrong number.
 */
#include "hosts/sdl/geometry_calls.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace brambleden {
namespace {

constexpr std::size_t kMost = GeometryCalls::kMostCorners;

// A batch of quads, two triangles each, whose corners are told apart by their x.
struct Batch {
    int vertexCount;
    std::vector<int> indices;
};

Batch quads(int count) {
    Batch batch{count * 4, {}};
    for (int quad = 0; quad < count; ++quad) {
        // Indices count from the start of their own batch: quad 1 gets 4, 5, 6, 6, 7, 4.
        for (const int corner : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(quad * 4 + corner);
    }
    return batch;
}

// How many corners a call has, and whether it was cut short.
using Call = std::pair<std::size_t, bool>;

// The x of each triangle corner in the order drawn, and the calls.
struct Drawn {
    std::vector<float> corners;
    std::vector<Call> calls;
};

Drawn drawnOf(const std::vector<Batch>& batches) {
    GeometryCalls calls;
    Drawn drawn;
    const auto draw = [&](std::span<const SDL_Vertex> corners, std::span<const int> indices,
                          bool cutShort) {
        drawn.calls.emplace_back(indices.size(), cutShort);
        for (const int index : indices) {
            EXPECT_LT(static_cast<std::size_t>(index), corners.size());
            drawn.corners.push_back(corners[index].position.x);
        }
    };
    float firstX = 0;
    for (const Batch& batch : batches) {
        const auto corner = [&](int vertex) {
            return SDL_Vertex{{firstX + static_cast<float>(vertex), 0}, {}, {}};
        };
        calls.add(batch.vertexCount, batch.indices, corner, draw);
        firstX += static_cast<float>(batch.vertexCount);
    }
    // Corners still waiting for a call are drawn here; without it the last ones would be missing.
    calls.drawGathered(draw);
    return drawn;
}

TEST(GeometryCallsTest, EveryTriangleIsDrawnInOrderInCallsOfAtMostTheMostCorners) {
    struct Case {
        const char* what;
        std::vector<int> quadsInBatches;
        std::vector<Call> calls;
    };
    // A quad takes 6 corners, so 10 and 20 quads make 60 + 120 = 180. 1100 quads make 6600, and
    // one quad more brings the remainder to 6606 - 2 * kMost. A call followed by another counts as
    // cut short, the last one does not.
    const std::vector<Case> cases = {
        {"small batches share a call", {10, 20}, {{180, false}}},
        {"a batch that would not fit starts a call", {400, 200}, {{2400, true}, {1200, false}}},
        {"a batch of exactly the most", {int(kMost / 6)}, {{kMost, false}}},
        {"a batch too large goes in parts",
         {1100},
         {{kMost, true}, {kMost, true}, {6600 - 2 * kMost, false}}},
        {"and what follows it shares the last part",
         {1100, 1},
         {{kMost, true}, {kMost, true}, {6606 - 2 * kMost, false}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<Batch> batches;
        std::vector<float> expected;
        float firstX = 0;
        for (const int count : test.quadsInBatches) {
            batches.push_back(quads(count));
            for (const int index : batches.back().indices) expected.push_back(firstX + index);
            firstX += static_cast<float>(batches.back().vertexCount);
        }
        const Drawn drawn = drawnOf(batches);
        EXPECT_EQ(drawn.corners, expected);
        EXPECT_EQ(drawn.calls, test.calls);
    }
}

TEST(GeometryCallsTest, NothingGatheredDrawsNothing) {
    EXPECT_TRUE(drawnOf({}).calls.empty());
}

}  // namespace
}  // namespace brambleden
