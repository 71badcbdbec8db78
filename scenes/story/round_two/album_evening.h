// The heroine looks through her new photos, and either keeps them or goes back for a retake.
#pragma once

#include "scenes/story/round_two/album_book.h"
#include "scenes/story/round_two/reading_room.h"

namespace brambleden {

class AlbumEvening : public SceneLeg {
public:
    explicit AlbumEvening(SceneFrame& scene);

    void StepHint() override;
    void stepTouched(Vec2 point) override;

private:
    void awaitAlbum();
    void raiseAlbum();
    void offerRetake();
    void showButtons();
    bool press(Sprite& button, Vec2 point);

    ReadingRoom room_{scene_};
    AlbumBook& album_;
    Sprite& retake_;
    Sprite& continue_;
    bool isChoosing_ = false;
};

}  // namespace brambleden
