#include "engine/core/reflection.h"
#include "app/common/game_host.h"

namespace app {

void RegisterAllTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  [[maybe_unused]] engine::TypeRegistry& r = engine::TypeRegistry::Global();
}

}  // namespace app
