// How the game plays sound, and the sounds that every scene shares.
#pragma once

#include <string>

#include "engine/actions/action.h"
#include "engine/audio.h"

namespace brambleden {

inline constexpr char kButtonSound[] = "Other button.mp3";  // HUD and popup buttons
inline constexpr char kTapSound[] = "Tap Button.mp3";       // an accepted tap on a thing
inline constexpr char kZoomInSound[] = "ZoomIn2.mp3";       // a bubble or popup opening
inline constexpr char kZoomOutSound[] = "ZoomOut1.mp3";
inline constexpr char kEntrySound[] = "entry_sfx.mp3";  // something sliding in
inline constexpr char kExitSound[] = "exit_sfx.mp3";
inline constexpr char kTimeUpSound[] = "TImeUps.mp3";
inline constexpr char kCoinAddSound[] = "CoinAdd.mp3";
inline constexpr char kCoinSubSound[] = "CoinSub.mp3";  // also every refusal and defeat
inline constexpr char kCoinArrivalSound[] = "CoinParSnd.mp3";
inline constexpr char kCameraSound[] = "CameraSound.mp3";

// At the volume MUSIC. An empty name plays nothing.
void playSound(const std::string& name);
SoundId loopSound(const std::string& name);
// Plays only while the sound is switched on: the scenes' own slides, and the camera's shutter.
void MusicGate(const std::string& name);
void startBackgroundMusic();

// The same as terms of a script.
Action sound(const std::string& name);
Action gatedSound(const std::string& name);

// A looped sound that somebody starts and stops, such as footsteps or a shower.
class SoundLoop {
public:
    // Does nothing while it is playing.
    void start(const std::string& name);
    void stop();
    bool isPlaying() const { return playing_; }

private:
    SoundId id_ = SoundId::None;
    bool playing_ = false;
};

}  // namespace brambleden
