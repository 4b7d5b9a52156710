#pragma once
// The spell ranks and active choices a run asks for (--rank, --active), saved before the first scene
// loads so that the catalogue and the spell controller find them as if the spell book had made them.
#include "app/common/run_options.h"
#include "engine/core/content_library.h"

namespace app {

// Throws RunRefused naming the flag for a spell no entity of the folder "Spells" has as its Key.
void ApplySpellChoices(const RunOptions& options, const engine::ContentLibrary& content);

}  // namespace app
