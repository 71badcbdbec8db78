/*
 * Plays sounds once or looped at the volume MUSIC, and wraps the same calls as actions for
 * scripts. A SoundLoop remembers the id of its loop, so that stopping it ends that one sound.
 */
#include "app/sounds.h"

#include <utility>

#include "app/globals.h"
#include "engine/actions/actions.h"

namespace brambleden {

void playSound(const std::string& name) {
    if (!name.empty()) audio().play(name, /*loop=*/false, MUSIC);
}

SoundId loopSound(const std::string& name) {
    return audio().play(name, /*loop=*/true, MUSIC);
}

void MusicGate(const std::string& name) {
    if (MUSIC == 1) playSound(name);
}

void startBackgroundMusic() {
    loopSound("BGMusic.mp3");
}

Action sound(const std::string& name) {
    return call([name] { playSound(name); });
}

Action gatedSound(const std::string& name) {
    return call([name] { MusicGate(name); });
}

void SoundLoop::start(const std::string& name) {
    // The flag is set and its old value read in one step; a second start therefore cannot
    // overwrite the id that stop() needs.
    if (!std::exchange(playing_, true)) id_ = loopSound(name);
}

void SoundLoop::stop() {
    if (std::exchange(playing_, false)) audio().stop(id_);
}

}  // namespace brambleden
