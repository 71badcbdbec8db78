// A timed shoot in the studio: the player switches the lamps on, styles the set and takes photos.
// What counts as success, and what follows it, is each shoot's own affair.
#pragma once

#include "app/kit/black_veil.h"
#include "app/kit/chain_board.h"
#include "app/kit/timer_badge.h"
#include "scenes/events/photoshoot/dress_panel.h"
#include "scenes/events/photoshoot/frame_preview.h"
#include "scenes/events/photoshoot/lamp_setup.h"
#include "scenes/events/photoshoot/photo_set.h"

namespace brambleden {

struct ShootPlan {
    // When the camera button and the timer come in.
    enum class Tools { WithRule, AfterRule };

    SceneId id;
    LampSetup::RingLight ringLight;
    SetChoices set;
    int seconds;
    Tools tools;
    PreviewStyle preview;
    const char* photoPattern;  // takes the photo's number
    Notice intro;
    Notice rule;
    Notice failure;
    Notice success;
};

class PhotoSession : public SceneFrame {
protected:
    // The plan outlives the scene.
    explicit PhotoSession(const ShootPlan& plan);

    // Asked when a preview is closed, and when the time is up.
    virtual bool succeedsEarly() const { return false; }
    virtual bool succeedsAtTimeUp() const { return false; }
    // The success board has been read, and the veil stays up.
    virtual void afterSuccess() = 0;

    int photoCount() const { return photoCount_; }
    std::string lastPhotoName() const { return format(plan_.photoPattern, photoCount_); }

private:
    enum class Phase { Preparing, Ready, Photo, Over };

    void explainRule();
    void bringTools();
    void startShooting();

    bool hudAnswers() const override { return !preview_.isOpen(); }
    void stepTouched(Vec2 point) override;
    void touchBegan(Vec2 point) override;
    bool canShoot() const { return phase_ == Phase::Ready && timer_.secondsLeft() != 0; }
    void acceptRestyle(int hintTag);

    void pressCamera();
    void createScreenshot();
    void setFrame();
    void previewClosed();

    void timeUp();
    void endShooting();
    void succeed();
    void fail();

    const ShootPlan& plan_;
    Sprite& camera_;
    PhotoSet& set_;
    LampSetup lamps_;
    TimerBadge& timer_;
    BlackVeil& veil_;
    DressPanel dressPanel_;
    FramePreview& preview_;
    Sprite& flash_;
    ChainBoard& board_;
    Phase phase_ = Phase::Preparing;
    int photoCount_ = 0;
};

}  // namespace brambleden
