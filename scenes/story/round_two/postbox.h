// The postbox on the lawn, with a letter waiting behind its flap.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

class Postbox : public Sprite {
public:
    Postbox() : Sprite("CmnPostBoxB1.png") { setPosition({595, 240}); }

    void open() { flap_.setPicture("CmnPostBoxF2.png"); }
    void close() { flap_.setPicture(kClosedFlap); }
    void takeLetter() { mail_.setPicture("CmnPostBoxM1.png"); }
    void returnLetter() { mail_.setPicture(kLetter); }

private:
    static constexpr char kLetter[] = "CmnPostBoxM2.png";
    static constexpr char kClosedFlap[] = "CmnPostBoxF1.png";

    Sprite& mail_ = Gen.GetSprite(*this, 1, kLetter, centre());
    Sprite& flap_ = Gen.GetSprite(*this, 1, kClosedFlap, centre());
};

}  // namespace brambleden
