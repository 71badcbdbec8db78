// The heroine's portfolio: five leaves with a photo on each side, turned one tap at a time.
#pragma once

#include <array>

#include "app/kit/scene_frame.h"

namespace brambleden {

// It waits closed, at scale 0. The leg hands on its StepHint and stepTouched while it is up.
class AlbumBook : public Sprite {
public:
    explicit AlbumBook(SceneFrame& scene);

    // Grows after a second. `onClosed` is called at the tap that shuts it again.
    void raise(Callback onClosed);

    void StepHint();
    void stepTouched(Vec2 point);

private:
    static constexpr int kPages = 5;

    struct Page {
        Sprite* leaf;
        Sprite* photo;
    };

    void addPage(int number);
    bool hasPageToTurn() const { return index_ >= 1 && index_ <= kPages; }
    void turnPage();
    void showBackOfPage();
    void goOn();
    void shut();

    SceneFrame& scene_;
    Sprite& spread_;
    std::array<Page, kPages> pages_{};
    // 0 while it is closed, then the number of the page that turns next.
    int index_ = 0;
    Callback onClosed_;
};

}  // namespace brambleden
