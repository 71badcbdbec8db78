/*
 * Draws the judges' marks and shows them on a card. The two parts are separate: drawMarks() gives
 * one row for each form, and the caller passes the rows to present(), which writes them into
 * labels the constructor has laid out at scale 0.
 */
#include "scenes/shows/score_card.h"

#include <set>

#include "app/kit/motions.h"
#include "engine/random.h"

namespace brambleden {
namespace {

constexpr double kPopTime = 0.5;

int drawMark(MarkRange range) {
    return randomInt(range.lowest, range.highest);
}

}  // namespace

std::vector<Marks> drawMarks(const std::vector<Form>& forms) {
    while (true) {
        std::vector<Marks> rows;
        std::set<int> totals;
        for (const Form& form : forms) {
            rows.push_back({drawMark(form.first), drawMark(form.second)});
            totals.insert(rows.back().total());
        }
        // A set drops duplicates, so totals of 14 and 14 leave one entry for two rows and
        // everything is drawn again. The forms must allow enough different totals, or the loop
        // never ends.
        if (totals.size() == rows.size()) return rows;
    }
}

JudgeScoreCard::JudgeScoreCard(const Layout& layout) : Sprite(layout.picture) {
    setPosition(designCentre());
    setScale(0);
    setZ(5);
    if (layout.rivalPortrait) {
        Gen.GetSprite(*this, 1, format("ScorePopChar%i.png", OTHERGIRL), *layout.rivalPortrait);
    }
    for (const int y : layout.rows) {
        Row& row = rows_.emplace_back();
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i] = &Gen.createLabel(*this, "00", kHandFont, {layout.columns[i], y}, 65, kWhite);
            row[i]->setScale(0);
        }
    }
}

void JudgeScoreCard::present(const std::vector<Marks>& marks, double hold, Callback beforeClosing,
                             Callback afterClosing) {
    // There must be marks for every row of the layout. The columns start to pop in at 1, 2 and 3
    // seconds, so the totals are complete at 3.5; as the card takes 0.5 to open, a hold under 3
    // would cut them short.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const int values[] = {marks[row].first, marks[row].second, marks[row].total()};
        for (std::size_t column = 0; column < std::size(values); ++column) {
            Label& label = *rows_[row][column];
            label.setText(format("%i", values[column]));
            label.run(sequence(wait(1.0 + column), popIn(kPopTime)));
        }
    }
    run(sequence(zoomIn(kPopTime), wait(hold), call(std::move(beforeClosing)), zoomOut(kPopTime),
                 call(std::move(afterClosing))));
}

}  // namespace brambleden
