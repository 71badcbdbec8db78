// Ports that show and sound nothing, and write down what the game asked of them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ports/audio_device.h"
#include "engine/ports/fonts.h"
#include "engine/ports/graphics.h"
#include "engine/ports/host.h"
#include "engine/ports/monitor.h"

namespace brambleden {

// Pictures have their real sizes. Every letter is half an em wide.
class RecordingPorts : View, Graphics, Fonts, AudioDevice, Host, Monitor {
public:
    Ports ports() { return {*this, *this, *this, *this, *this, *this}; }

    // What the test may set.
    Size viewSize{768, 1280};
    int bannerHeight = 0;
    bool canWritePhotos = true;
    // Called for each key that a flush has stored, just after it is added to `saves`.
    std::function<void()> whenSaved;

    // What the game did, in order.
    std::vector<std::string> scenes;     // "Makeup 1": the class, and RSCENENO at that moment
    std::vector<std::string> sounds;     // by file name
    std::vector<std::string> saves;      // "Round1 4"
    std::vector<std::string> hostCalls;  // "shareImage Album11.png"; not the banner poll
    std::vector<std::string> misses;
    std::vector<std::string> troubles;
    std::vector<std::string> loadedPictures;
    // The last picture written, as it was drawn.
    DrawList lastPhoto;

    struct Loop {
        std::string name;
        float volume;
    };
    std::map<SoundId, Loop> loops;  // those that play now
    int lettersForgotten = 0;
    bool audioPaused = false;
    bool textInput = false;

    bool isLooping(const std::string& name) const;

private:
    bool isOpen() const override { return true; }
    void open(const std::string&, const SurfaceFormat&) override {}
    Size frameSize() const override { return viewSize; }
    void setTextInput(bool on) override { textInput = on; }

    std::shared_ptr<Texture> loadTexture(const std::string& path) override;
    void present(const DrawList&) override {}
    std::shared_future<bool> savePng(const DrawList& list, const std::string& path) override;
    std::shared_ptr<Font> loadFont(const std::string& path) override;
    void forgetLetters() override { ++lettersForgotten; }

    bool play(SoundId id, const std::string& path, bool loop, float volume) override;
    void setVolume(SoundId id, float volume) override;
    void stop(SoundId id) override { loops.erase(id); }
    void stopAll() override { loops.clear(); }
    void pauseAll() override { audioPaused = true; }
    void resumeAll() override { audioPaused = false; }
    void uncacheAll() override;

    void call(HostMethod method) override { hostCalls.emplace_back(method.name); }
    void call(HostMethod method, const std::string& argument) override;
    int callInt(HostMethod) override { return bannerHeight; }

    void sceneBuilt(const std::string& className) override;
    void saved(const std::string& key, const std::string& value) override;
    void missing(const std::string& name) override { misses.push_back(name); }
    void trouble(const std::string& message) override { troubles.push_back(message); }
};

}  // namespace brambleden
