/*
 * Keeps the one application delegate in a static, and destroys the old one before it builds the
 * next.
 */
#include "app/entry_point.h"

#include "app/app_delegate.h"

namespace brambleden {

Application& startApplication(SceneTable scenes) {
    static std::unique_ptr<AppDelegate> delegate;
    delegate.reset();
    delegate = std::make_unique<AppDelegate>(scenes);
    return *delegate;
}

}  // namespace brambleden
