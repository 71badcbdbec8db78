// The port through which the engine tells what happens. Nothing in the game depends on it.
#pragma once

#include <string>

namespace brambleden {

class Monitor {
public:
    virtual ~Monitor() = default;
    // A scene of this class is about to be built.
    virtual void sceneBuilt(const std::string& /*className*/) {}
    // A flush has stored this changed key.
    virtual void saved(const std::string& /*key*/, const std::string& /*value*/) {}
    // A file or an animation that was asked for is absent or broken.
    virtual void missing(const std::string& /*name*/) {}
    // Something the player should be told once, such as a save that can't be written.
    virtual void trouble(const std::string& /*message*/) {}
};

}  // namespace brambleden
