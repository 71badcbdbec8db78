/*
 * Draws marks a thousand times for a favourite and two challengers, requiring three different
 * totals and the favourite on top in 521 to 699 shows.
 */
#include "scenes/shows/score_card.h"

#include <set>

#include "tests/support/game_test.h"

namespace brambleden {
namespace {

using ScoreCardTest = GameTest;

TEST_F(ScoreCardTest, NobodyTiesAndTheFavouriteUsuallyWins) {
    int wins = 0;
    for (int show = 0; show < 1000; ++show) {
        const auto marks = drawMarks({kFavourite, kChallenger, kChallenger});
        const std::set totals{marks[0].total(), marks[1].total(), marks[2].total()};
        ASSERT_EQ(totals.size(), 3u);
        // A set is sorted, so its last element is the highest total.
        wins += marks[0].total() == *totals.rbegin();
    }
    EXPECT_GT(wins, 520);
    EXPECT_LT(wins, 700);
}

}  // namespace
}  // namespace brambleden
