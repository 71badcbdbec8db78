/*
 * Plays the leg that RSCENENO names, 1 or 2; with another number it shows just the background.
 */
#include "scenes/events/beach_entry.h"

#include "scenes/events/beach_drive.h"
#include "scenes/events/beach_welcome.h"

namespace brambleden {

BeachEntry::BeachEntry() : SceneFrame(SceneId::BeachEntry, "BeachBG.png") {
    switch (RSCENENO) {
        case 1: playLeg<BeachDrive>(); break;
        case 2: playLeg<BeachWelcome>(); break;
    }
}

}  // namespace brambleden
