// Takes a picture of part of the scene and writes it to the writable folder.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace brambleden {

class Node;

// Draws the node with its children over a clear background into a PNG as large as the screen in
// design units. `placement` takes the node's own space to the picture's, whose origin is bottom
// left: its transform() shows it where it stands in its parent. If the file can't be written, an
// older one of the same name is not shown again.
bool saveSnapshot(const std::string& name, Node& subject, const Transform& placement);

}  // namespace brambleden
