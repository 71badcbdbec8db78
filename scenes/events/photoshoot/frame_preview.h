// The frame in which a new photo spins in, with its buttons to share, download and close it.
#pragma once

#include "app/toolkit.h"

namespace brambleden {

struct PreviewStyle {
    const char* studio;  // the picture that shows round the photo
    bool numbered;
};

class FramePreview : public Sprite {
public:
    FramePreview(const PreviewStyle& style, Callback onClose);

    void open(const std::string& photoName, int number);
    // From the end of the spin until it is closed or dismissed.
    bool isOpen() const { return open_; }
    // The point is in the scene's coordinates.
    void touched(Vec2 point);
    // Gone at once, without a call of `onClose`.
    void dismiss();

private:
    void handToHost(Sprite& button, void (*hostCall)(const char* file));
    void close();

    Sprite& studio_;
    Sprite& photo_;
    Label& number_;
    Sprite& close_;
    Sprite& share_;
    Sprite& download_;
    Callback onClose_;
    std::string photoName_;
    bool open_ = false;
};

}  // namespace brambleden
