// The judges' card: two random marks and their total for each contestant, the player first.
#pragma once

#include <array>
#include <vector>

#include "app/toolkit.h"

namespace brambleden {

struct MarkRange {
    int lowest;
    int highest;
};

// What the judges may give one contestant.
struct Form {
    MarkRange first;
    MarkRange second;
};

// In an open contest the player is likely to win, but not certain to.
inline constexpr Form kFavourite{{5, 10}, {5, 10}};
inline constexpr Form kChallenger{{4, 9}, {4, 9}};
// These two never meet.
inline constexpr Form kSureWinner{{7, 10}, {8, 10}};
inline constexpr Form kSureLoser{{4, 6}, {4, 7}};

struct Marks {
    int first;
    int second;

    int total() const { return first + second; }
};

// One row for each form. All are drawn again until no two totals are equal.
std::vector<Marks> drawMarks(const std::vector<Form>& forms);

class JudgeScoreCard : public Sprite {
public:
    struct Layout {
        const char* picture;
        std::array<int, 3> columns;
        std::vector<int> rows;
        // The ramp cards leave a place for the portrait of whoever the rival is.
        std::optional<Vec2> rivalPortrait;
    };

    explicit JudgeScoreCard(const Layout& layout);

    // The card opens, its columns appear a second apart, and after the hold it closes.
    void present(const std::vector<Marks>& marks, double hold, Callback beforeClosing,
                 Callback afterClosing = {});

private:
    using Row = std::array<Label*, 3>;

    std::vector<Row> rows_;
};

}  // namespace brambleden
