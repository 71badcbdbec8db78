/*
 * Packs a calendar's whole visit, from pop-in through its flips to pop-out, into one term that a
 * script can wait on. Each flip runs three timelines side by side, for the page, the sheet and the
 * day's text, all counted in that day's frame time.
 */
#include "scenes/story/day_calendar.h"

#include "app/kit/motions.h"
#include "app/sounds.h"

namespace brambleden {

DayCalendar::DayCalendar(const std::string& day)
    : Sprite("CmnClndr1.png"),
      day_(Gen.createLabel(*this, day, kHandFont, {360, 185}, 80, kBlack, 1)),
      sheet_(Gen.GetSprite(*this, 1, "CmnClndr3F.png", centre(), 2)) {
    setPosition({300, 550});
    setScale(0);
    setZ(2);
    sheet_.setVisible(false);
}

Action DayCalendar::turnTo(const NewDay& day) {
    return turnThrough({day}, 3);
}

Action DayCalendar::turnThrough(const std::vector<NewDay>& days, double apart) {
    std::vector<Action> terms{popIn(0.5)};
    for (const NewDay& day : days) {
        terms.push_back(sequence(call([this, day] { flip(day); }), wait(apart)));
    }
    terms.push_back(popOut(0.5));
    const Action visit = sequence(std::move(terms));
    // The visit runs on the calendar, whichever node runs the script. Two days 3 seconds apart
    // make the script wait 0.5 + 3 + 3 + 0.5 = 7 seconds.
    return sequence(call([this, visit] { run(visit); }), wait(visit.duration()));
}

void DayCalendar::flip(const NewDay& day) {
    const auto clipAt = [&day](NewDay::Cue cue) { return sound(day.cue == cue ? day.clip : ""); };
    const double frame = day.frameTime;

    std::vector<std::string> pages = frames("CmnClndr%i.png", 1, 4);
    pages.push_back(pages.front());
    run(sequence(animate(pages, frame), clipAt(NewDay::Cue::WhenThePageRests)));
    // At a frame time of 0.5 the sheet appears after 1 second, and the text changes behind it
    // after 1.5.
    sheet_.run(sequence(wait(2 * frame), clipAt(NewDay::Cue::AsTheSheetLifts), show(),
                        animate(frames("CmnClndr%iF.png", 3, 5), frame), hide()));
    day_.run(sequence(wait(3 * frame), call([this, day] { day_.setText(day.text); })));
}

}  // namespace brambleden
