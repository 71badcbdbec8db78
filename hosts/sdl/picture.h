// The texture of a PNG file. Loading one only checks and measures the file.
#pragma once

#include <memory>
#include <string>

namespace brambleden {

class Texture;
class Worker;

// Nothing when the file is absent, cut short or damaged. Without a worker to decode it ahead of
// time, that is left until it is drawn.
std::shared_ptr<Texture> loadPicture(const std::string& path, Worker* decoder);

}  // namespace brambleden
