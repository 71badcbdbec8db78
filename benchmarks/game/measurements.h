// What the benchmark measures. Each prints its figures beside their targets.
#pragma once

namespace brambleden {

// Frame times in the heaviest moments, and how they compare with the bare replay of their lists.
void measureFrames();
// Two playthroughs in the window: what each scene costs to build and to draw first, and memory.
void measureScenesAndMemory();
void measureHeadlessSpeed();

// Starts this program anew with kFirstFrameOnly, on which it must call showFirstFrame().
void measureLaunch();
void showFirstFrame();
inline constexpr char kFirstFrameOnly[] = "--first-frame-only";

}  // namespace brambleden
