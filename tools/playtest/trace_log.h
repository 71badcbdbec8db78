// Writes down what the game does, one event a line. It stands in for the host and the speakers.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "engine/ports/host.h"
#include "engine/ports/monitor.h"
#include "hosts/sdl/silent_audio.h"

namespace brambleden {

class TraceLog : public Monitor, public Host, public SilentAudio {
public:
    // Lines also go to `echo`, if there is one, with the clock in front.
    TraceLog(std::ostream* echo, int bannerHeight) : echo_(echo), bannerHeight_(bannerHeight) {}

    void write(const std::vector<std::string>& fields);
    void setClock(double seconds) { clock_ = seconds; }
    void setMuted(bool muted) { muted_ = muted; }

    // How many lines begin with these whole fields, given with blanks between: "scene Makeup".
    int count(std::string_view fields, std::size_t firstLine = 0) const;
    // Every line so far without its clock, the fields separated by tabs.
    const std::vector<std::string>& lines() const { return lines_; }
    // Lets go of the lines so far, for a caller that keeps playing long after reading them.
    void forgetLines() { lines_ = {}; }
    int scenesBuilt() const { return scenesBuilt_; }
    // What the player has been told, which goes to standard error and not into the trace.
    const std::vector<std::string>& troubles() const { return troubles_; }
    // The looped sounds that began audibly and that nobody has stopped yet.
    std::vector<std::string> loops() const;

    void sceneBuilt(const std::string& className) override;
    void saved(const std::string& key, const std::string& value) override;
    void missing(const std::string& name) override;
    void trouble(const std::string& message) override;

    void call(HostMethod method) override;
    void call(HostMethod method, const std::string& argument) override;
    int callInt(HostMethod) override { return bannerHeight_; }

    bool play(SoundId id, const std::string& path, bool loop, float volume) override;
    void stop(SoundId id) override { loops_.erase(id); }
    void stopAll() override { loops_.clear(); }
    void uncacheAll() override { stopAll(); }

private:
    std::ostream* echo_;
    int bannerHeight_;
    std::vector<std::string> lines_;
    std::vector<std::string> troubles_;
    std::map<SoundId, std::string> loops_;
    double clock_ = 0;
    int scenesBuilt_ = 0;
    bool muted_ = false;
};

}  // namespace brambleden
