#pragma once
// What a field codec may ask of the loader: resolve a reference text after the whole file is built, and
// remap references when a template is copied.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // "Path/To/Object" (in the same file), "template:Name", "asset:Folder/Name". Null with a reason if
  // nothing answers to it. Only valid inside a deferred fix-up, once every object of the file exists.
  virtual Object* ResolveReference(const std::string& text, std::string& reason) = 0;
  // Runs after the file's objects are all built; errors raised there still name this field.
  virtual void Defer(std::function<void()> fixup) = 0;

  // The field being loaded, outermost first ("Guard.Targets", "[2]"): deferred fix-ups report it.
  std::vector<std::string> fieldStack;
  std::string FieldPath() const {
    std::string s;
    for (const std::string& f : fieldStack) s += (s.empty() || f.front() == '[' ? "" : ".") + f;
    return s;
  }
};

class CloneContext {
 public:
  // The copy of an object inside the tree being copied, or the object itself when it lies outside.
  Object* Map(Object* original) const {
    if (!original) return nullptr;
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }
  void Add(Object* original, Object* copy) { map_[original] = copy; }

 private:
  std::unordered_map<Object*, Object*> map_;
};

}  // namespace engine
