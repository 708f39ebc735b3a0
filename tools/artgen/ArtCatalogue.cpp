/*
 * Runs the art generators one after another on a single shared writer, so the call order fixes the
 * order in which they use it.
 */
#include "ArtCatalogue.h"

#include "CharacterArt.h"
#include "EffectArt.h"
#include "GunArt.h"
#include "LevelArt.h"
#include "UiArt.h"
#include "VehicleArt.h"

namespace artgen {

void generateAllArt(SpriteWriter& writer) {
    generateCharacters(writer);
    generateVehicles(writer);
    generateGuns(writer);
    generateLevelArt(writer);
    generateEffectArt(writer);
    generateUiArt(writer);
}

}  // namespace artgen
