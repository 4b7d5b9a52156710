#pragma once
// What every audio loader throws for content it cannot use: a ContentError, so whoever loads the game's
// content catches it with the rest. The message always starts with the file (and, for authored sounds,
// the clip, part, note and field), so it can be shown as it stands.
#include "engine/core/content_error.h"

namespace engine {

class AudioLoadError : public ContentError {
 public:
  explicit AudioLoadError(const std::string& message) : ContentError(message) {}
};

}  // namespace engine
