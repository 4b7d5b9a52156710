#pragma once
// A class-wide list of the components of one type that are active in their hierarchy, in the order
// they became active. The frame builder walks these every frame instead of searching every component
// of the world for a type, which would cost as much for a tree as for a leaf.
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
