// Takes a picture of part of the scene and writes it to the writable folder.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace brambleden {

class Node;

// Draws the node with its children over a clear background into a PNG as large as the screen in
// design units. `placement` takes the node's own space to the picture's, whose origin is bottom
// left: its transform() shows it where it stands in its parent. files().writtenFile(name) gives
// the file once it is written; if it can't be, an older one of the same name is not shown again.
void saveSnapshot(const std::string& name, Node& subject, const Transform& placement);

}  // namespace brambleden
