// A node that shows a picture. With no picture, or a missing one, it is empty and draws nothing.
#pragma once

#include <string>

#include "engine/graph/node.h"

namespace brambleden {

class Texture;

class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(const std::string& picture);

    // A new picture resizes the sprite.
    void setPicture(const std::string& name);
    // Shows a file of the writable folder, as it is now.
    void setPhoto(const std::string& name);
    void setTexture(const std::string& name, std::shared_ptr<Texture> texture);

    const std::string& picture() const { return picture_; }
    const Texture* texture() const { return texture_.get(); }

protected:
    void draw(Canvas& canvas, const Transform& toTarget) override;

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace brambleden
