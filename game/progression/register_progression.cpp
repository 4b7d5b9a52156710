#include "game/progression/register_progression.h"

#include "engine/core/reflection.h"

namespace game {

// The saved-state façade is class-wide code with no authored fields, and an enumeration such as
// PotionMultiplierType loads through its EnumNames wherever it is a field: nothing of it is registered.
// What builds on the game core registers in its own library: items/ (RegisterItemTypes) and player/
// (RegisterPlayerTypes).
void RegisterProgressionTypes(engine::TypeRegistry&) {}

}  // namespace game
