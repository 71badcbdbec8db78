// The port for sound.
#pragma once

#include <string>

namespace brambleden {

// Names one playing of a sound. An id that has ended, or never was, is ignored everywhere.
enum class SoundId : int { None = 0 };

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // False when the file is absent or broken. Volumes run from 0 to 1.
    virtual bool play(SoundId id, const std::string& path, bool loop, float volume) = 0;
    virtual void setVolume(SoundId id, float volume) = 0;
    virtual void stop(SoundId id) = 0;
    virtual void stopAll() = 0;
    // Pauses what plays now; a sound started afterwards is heard.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    // Stops everything and lets go of the decoded sounds.
    virtual void uncacheAll() = 0;
};

}  // namespace brambleden
