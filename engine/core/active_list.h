#pragma once
// A class-wide list of the components of one type that are active in their hierarchy, in the order
// they became active: what a per-frame reader (the scene's frame builder) walks instead of searching
// every component of the world for a type. The component adds itself on activation and removes
// itself on deactivation.
#include <algorithm>
#include <span>
#include <vector>

namespace engine {

template <typename T>
class ActiveList {
 public:
  void Add(T* item) { items_.push_back(item); }
  // Keeps the order of the others: translucent instances are blended in list order.
  void Remove(T* item) {
    auto at = std::find(items_.begin(), items_.end(), item);
    if (at != items_.end()) items_.erase(at);
  }
  std::span<T* const> Items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
