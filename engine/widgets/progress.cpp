/*
 * Draws the share of a picture that the percentage asks for, by clipping the sprite for the bars
 * and by building a fan of triangles for the ring.
 */
#include "engine/widgets/progress.h"

#include <algorithm>
#include <cmath>

#include "engine/graph/canvas.h"

namespace brambleden {

void Progress::setPercentage(double percentage) {
    // The limits keep a bar's clip within the picture and the sweep within one full turn.
    percentage_ = std::clamp(percentage, 0.0, 100.0);
}

void Progress::draw(Canvas& canvas, const Transform& toTarget) {
    if (!texture() || percentage_ == 0) return;
    if (fill_ == Fill::Clockwise) return drawSector(canvas, toTarget);

    Rect filled{{0, 0}, size()};
    (fill_ == Fill::Rightwards ? filled.width : filled.height) *= percentage_ / 100;
    canvas.pushClip(filled, toTarget);
    Sprite::draw(canvas, toTarget);
    canvas.popClip();
}

// A fan from the centre to the picture's rim, starting at twelve o'clock.
void Progress::drawSector(Canvas& canvas, const Transform& toTarget) const {
    const auto pointAt = [this](Vec2 fromCentre) {
        const Vec2 share = fromCentre + Vec2{0.5, 0.5};
        return MeshPoint{{share.x * size().width, share.y * size().height}, {share.x, 1 - share.y}};
    };
    const auto rimAt = [&](double degrees) {
        const Vec2 ray = Transform::rotation(degrees).yAxis;
        // Stretches the ray until its longer part is 0.5, which puts it on the rim; at 45 degrees
        // both parts are, at a corner.
        return pointAt(ray * (0.5 / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    const double sweep = percentage_ * 3.6;
    std::vector<MeshPoint> points{pointAt({0, 0}), rimAt(0)};
    // Without a point at each corner passed, the fan would cut it off. At 50 % the sweep is 180,
    // which adds the corners at 45 and 135.
    for (double corner = 45; corner < sweep; corner += 90) points.push_back(rimAt(corner));
    points.push_back(rimAt(sweep));

    std::vector<int> fan;
    for (int i = 2; i < std::ssize(points); ++i) fan.insert(fan.end(), {0, i - 1, i});
    canvas.drawMesh(toTarget, points, fan, {texture(), drawColor()});
}

}  // namespace brambleden
