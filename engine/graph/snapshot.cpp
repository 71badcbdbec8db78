/*
 * Records a node's drawing into a list the size of the visible area and has it saved as a PNG.
 */
#include "engine/graph/snapshot.h"

#include <cmath>

#include "engine/director.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/graph/canvas.h"

namespace brambleden {

void saveSnapshot(const std::string& name, Node& subject, const Transform& placement) {
    const Size visible = director().visibleSize();
    // Fractions are cut off: 1136.6 by 640 becomes 1136 by 640.
    const Size size{std::trunc(visible.width), std::trunc(visible.height)};
    DrawList list;
    Canvas canvas(list, size);
    subject.drawTree(canvas, stretchOver(size, size) * placement);

    if (const auto path = files().writablePath(name)) {
        files().noteWrite(name, ports().graphics.savePng(list, *path));
    }
}

}  // namespace brambleden
