#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/object_number.h"

namespace engine {
namespace {
// One game's numbering of its objects (object_number.h). The lowest freed number is reused first, so
// the numbers do not depend on the order in which a batch of objects is destroyed (which differs
// between standard libraries: one destroys a vector's elements front to back, another back to front).
struct Numbering {
  uint32_t next = 1;
  std::priority_queue<uint32_t, std::vector<uint32_t>, std::greater<>> free;
};
// Slot 0 stays empty so that the zero id is "none". Freed slots are reused with a new generation.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
  uint32_t number = 0;
  std::shared_ptr<Numbering> numbering;  // the context's the object was made in, for the number's return
};
struct Registry {
  std::vector<Slot> slots{1};
  std::vector<uint32_t> free;
};
Registry& TheRegistry() {
  static Registry r;
  return r;
}

std::shared_ptr<Numbering>& CurrentNumbering() {
  static InContext<std::shared_ptr<Numbering>> numbering;
  return numbering();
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
  if (!Context::HasCurrent()) return;
  std::shared_ptr<Numbering>& numbering = CurrentNumbering();
  if (!numbering) numbering = std::make_shared<Numbering>();
  s.numbering = numbering;
  if (!numbering->free.empty()) {
    s.number = numbering->free.top();
    numbering->free.pop();
  } else {
    s.number = numbering->next++;
  }
}

Object::~Object() {
  Registry& r = TheRegistry();
  Slot& s = r.slots[id_.index];
  s.object = nullptr;
  ++s.generation;
  r.free.push_back(id_.index);
  if (s.numbering) s.numbering->free.push(s.number);
  s.numbering.reset();
  s.number = 0;
}

uint32_t ObjectNumber(const Object& object) { return TheRegistry().slots[object.Id().index].number; }

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  Registry& r = TheRegistry();
  if (id.index >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
