// A picture of which only a share is shown: a bar that fills, or a ring that closes.
#pragma once

#include "engine/graph/sprite.h"

namespace brambleden {

class Progress : public Sprite {
public:
    enum class Fill { Rightwards, Upwards, Clockwise };

    // It starts at 0 %.
    Progress(const std::string& picture, Fill fill) : Sprite(picture), fill_(fill) {}

    double percentage() const { return percentage_; }
    void setPercentage(double percentage);

protected:
    void draw(Canvas& canvas, const Transform& toTarget) override;

private:
    void drawSector(Canvas& canvas, const Transform& toTarget) const;

    Fill fill_;
    double percentage_ = 0;
};

}  // namespace brambleden
