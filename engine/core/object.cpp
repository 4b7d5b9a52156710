#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {
// Slot 0 stays empty so that the zero id is "none". Freed slots are reused with a new generation.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};
struct Registry {
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}
}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  uint32_t index;
  if (!r.free.empty()) {
    index = r.free.back();
    r.free.pop_back();
  } else {
    index = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  Slot& s = r.slots[index];
  s.object = this;
  ++s.generation;
  id_ = {index, s.generation};
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  ++s.generation;
  r.free.push_back(id_.index);
}

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  Registry& r = TheRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
