// The sliding doors at the back of a runway. They stand at z 1: a girl at z 0 is behind them.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

inline constexpr int kBehindDoorsZ = 0;

class StageDoors : public Node {
public:
    struct Leaf {
        const char* picture;
        Vec2 closed;
        double slide;  // sideways, to open
    };

    StageDoors(Node& stage, const std::vector<Leaf>& leaves);

    // Terms for a script. The doors take a second to open and a second to close.
    Action open() const;
    Action close() const;
    // They open, somebody sets off, and after the hold they close behind her.
    Action admit(Callback setOff, double hold = 1) const;

private:
    struct Sliding {
        Sprite& sprite;
        Leaf leaf;
    };

    void setOpening(double share) const;

    std::vector<Sliding> leaves_;
};

}  // namespace brambleden
