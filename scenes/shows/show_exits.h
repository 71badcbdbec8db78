// Where the popups at the end of a judged show lead.
#pragma once

#include "app/kit/popups.h"

namespace brambleden {

// The ReplayLoop: a replay goes through the loading screen, and so starts the whole stage again.
inline FailPopup::Exits exitsAfterLoss() {
    const Callback toMap = [] {
        MakeUpRedir = 1;
        FadeReplace(SceneId::LevelScreen);
    };
    return {.level = toMap, .replay = [] { FadeReplace(SceneId::LoadingScreen); }};
}

inline CompletePopup::Exits exitsAfterWin(SceneId next) {
    return {.level = [] { FadeReplace(SceneId::LevelScreen); },
            .next = [next] { FadeReplace(next); }};
}

}  // namespace brambleden
