#pragma once
// What no single spell entity can check of itself: every Key is used by one entity only (ranks and
// active choices are saved under it). Run once the content is loaded.
#include "engine/core/content_library.h"

namespace game {

// Throws engine::ContentError naming the second entity with a Key already taken.
void CheckSpellEntities(const engine::ContentLibrary& content);

}  // namespace game
