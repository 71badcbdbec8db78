// Four seconds of loading bar: before the title at launch, and between the stages of a round.
#pragma once

#include "app/kit/screen.h"

namespace brambleden {

class LoadingScreen : public Screen {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::holding<LoadingScreen>("LoadingScreen");
    }

    LoadingScreen();

private:
    void addDots();
    static void ReplaceScreen();
};

}  // namespace brambleden
