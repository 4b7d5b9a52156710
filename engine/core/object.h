#pragma once
// Identity and weak references for everything that lives in a world: game objects, components and
// data assets. A Ref is an {index, generation} handle checked against the registry on every read, so a
// reference to a destroyed object reads as gone instead of dangling. That is what "still alive" means
// throughout the game's rules.
#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is "none"
  uint32_t generation = 0;
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  // The live object behind an id, or null once it has been destroyed (or for the empty id).
  static Object* Resolve(ObjectId id);

 private:
  ObjectId id_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  bool operator==(const Ref& o) const { return id_ == o.id_; }
  bool operator==(const T* o) const { return Get() == o; }

 private:
  ObjectId id_;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const noexcept {
    return (static_cast<size_t>(r.Id().index) << 32) ^ r.Id().generation;
  }
};
