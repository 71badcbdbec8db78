/*
 * Shows a texture as one quad in the node's tint and opacity; setPicture() and setPhoto() differ
 * only in where they get it.
 */
#include "engine/graph/sprite.h"

#include "engine/assets.h"
#include "engine/graph/canvas.h"

namespace brambleden {

Sprite::Sprite() {
    setAnchor({0.5, 0.5});
}

Sprite::Sprite(const std::string& picture) : Sprite() {
    setPicture(picture);
}

void Sprite::setPicture(const std::string& name) {
    setTexture(name, assets().picture(name));
}

void Sprite::setPhoto(const std::string& name) {
    setTexture(name, assets().photo(name));
}

void Sprite::setTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    picture_ = name;
    texture_ = std::move(texture);
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::draw(Canvas& canvas, const Transform& toTarget) {
    if (!texture_) return;
    // Many pictures are full-screen layers that are mostly clear; the clear rim is not drawn.
    const Rect source = texture_->paintedArea();
    // The painted area is measured from the top, the node from the bottom: at height 100, a source
    // y of 10 and height of 30 give y 60.
    const Rect area{{source.x, size().height - source.y - source.height}, source.size()};
    canvas.drawQuad(toTarget, area, {texture_.get(), drawColor()}, source);
}

}  // namespace brambleden
