// The manager rings to say that the heroine is in the show, and she books the salon at once.
#pragma once

#include "app/kit/chain_board.h"
#include "scenes/story/round_two/managers_call.h"
#include "scenes/story/salon_call.h"

namespace brambleden {

class GoodNews : public PropDragLeg {
public:
    explicit GoodNews(SceneFrame& scene);

    void StepHint() override;
    void stepTouched(Vec2 point) override;

private:
    void thinkOfSalon();
    void waitForAppointment();

    LivingRoom room_{scene_, {.table = kCrowdedTable, .skin = Skin::Pimple}};
    ManagersCall managersCall_{scene_, room_};
    SalonCall salonCall_;
    ChainBoard& board_ = scene_.add<ChainBoard>(BoardStyle{.z = 2});
};

}  // namespace brambleden
