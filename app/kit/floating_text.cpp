/*
 * Makes a label that rises 50 units while it fades and then removes itself, so the caller has
 * nothing to keep.
 */
#include "app/kit/floating_text.h"

#include "app/toolkit.h"

namespace brambleden {

void floatText(Node& scene, const std::string& text, Vec2 from, double seconds, int z) {
    Gen.createLabel(scene, text, kPlainFont, from, 30, kBlack, z)
        .run(sequence(together(moveBy(seconds, {0, 50}), fadeOut(seconds)), removeSelf()));
}

}  // namespace brambleden
