#pragma once
// Sort and sweep: colliders' bounding boxes sorted by their lower edge along the axis on which the
// colliders are most spread out. A query box, and each trigger looking for what touches it, visits
// only the stretch of the list its own edges cover, so both cost about linearly in the number of
// colliders, however densely the solid ones crowd together. Bodies move little between steps, so the order is repaired by insertion sort.
//
// A box much longer along the axis than the typical one (the ground, a wall) would make every sweep
// stretch long; such "large" boxes are left out of the sweep and tested one by one against the query
// or against the sorted list.
//
// Slots are removed lazily: Remove marks one dead and Rebuild compacts the list, telling each
// collider its new slot. Nothing here calls game code.
#include <cstdint>
#include <vector>

#include "engine/physics/shapes.h"

namespace engine {

class Collider;

class Broadphase {
 public:
  struct Proxy {
    Collider* collider = nullptr;  // null once removed, until the next Rebuild
    uint64_t order = 0;            // the collider's made order
    Shape shape;                   // as of the last Rebuild
    Aabb bounds;
    bool trigger = false;
  };

  // Takes a collider in; its shape is read at the next Rebuild.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Drops removed slots, re-reads every collider's shape and trigger flag and re-sorts.
  void Rebuild();
  // Whether colliders were added since the last Rebuild (queries would not see them yet).
  bool HasNewcomers() const { return hasNewcomers_; }

  size_t Size() const { return proxies_.size(); }
  // Every slot, live or removed, in no particular order.
  const std::vector<Proxy>& Proxies() const { return proxies_; }

  // Calls visit(a, b) once for every pair of live proxies whose bounds overlap and of which at least
  // one is a trigger, in no particular order. Only such pairs make contacts, and triggers are few, so
  // each trigger sweeps its own stretch of the list instead of every proxy sweeping its own.
  template <typename Visit>
  void ForEachOverlappingTriggerPair(Visit&& visit) const;
  // Calls visit(proxy) for every live proxy whose bounds overlap `box`, in no particular order.
  template <typename Visit>
  void ForEachInBounds(const Aabb& box, Visit&& visit) const;
  // The bounds of everything, as of the last Rebuild (inverted when empty).
  const Aabb& Everything() const { return everything_; }

 private:
  struct Entry {
    float min = 0, max = 0;  // along the sweep axis
    uint64_t order = 0;
    uint32_t slot = 0;
    bool large = false;
    bool trigger = false;
  };

  // Each returns or takes the number of slots, from the first, that already have a sorted entry.
  size_t Compact(size_t sortedSlots);
  void RefreshShapes();
  void ChooseAxisAndSort(size_t sortedSlots);
  size_t FirstEntryReaching(float min) const;

  std::vector<Proxy> proxies_;
  std::vector<Entry> entries_;       // sorted by (min, order) along axis_
  std::vector<uint32_t> large_;      // indices into entries_
  std::vector<uint32_t> triggers_;   // indices into entries_ of the triggers that are not large
  std::vector<uint32_t> newSlot_;    // scratch for Compact
  bool anyRemoved_ = false;
  bool hasNewcomers_ = false;
  int axis_ = 0;
  float longestSwept_ = 0;           // longest extent along the axis among entries that are not large
  Aabb everything_;
};

template <typename Visit>
void Broadphase::ForEachOverlappingTriggerPair(Visit&& visit) const {
  for (uint32_t t : triggers_) {
    const Entry& a = entries_[t];
    const Proxy& pa = proxies_[a.slot];
    for (size_t i = FirstEntryReaching(a.min); i < entries_.size(); ++i) {
      const Entry& b = entries_[i];
      if (b.min > a.max) break;
      // Two triggers meet in both sweeps; the one later in the list reports them.
      if (b.large || i == t || (b.trigger && i > t)) continue;
      const Proxy& pb = proxies_[b.slot];
      if (pa.bounds.Overlaps(pb.bounds)) visit(pa, pb);
    }
  }
  for (size_t k = 0; k < large_.size(); ++k) {
    const Entry& bigEntry = entries_[large_[k]];
    const Proxy& big = proxies_[bigEntry.slot];
    if (bigEntry.trigger) {
      for (size_t i = FirstEntryReaching(big.bounds.min[axis_]); i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (e.min > big.bounds.max[axis_]) break;
        if (e.large) continue;
        const Proxy& other = proxies_[e.slot];
        if (big.bounds.Overlaps(other.bounds)) visit(big, other);
      }
    } else {
      for (uint32_t t : triggers_) {
        const Proxy& other = proxies_[entries_[t].slot];
        if (big.bounds.Overlaps(other.bounds)) visit(big, other);
      }
    }
    for (size_t m = k + 1; m < large_.size(); ++m) {
      const Entry& otherEntry = entries_[large_[m]];
      if (!bigEntry.trigger && !otherEntry.trigger) continue;
      const Proxy& other = proxies_[otherEntry.slot];
      if (big.bounds.Overlaps(other.bounds)) visit(big, other);
    }
  }
}

template <typename Visit>
void Broadphase::ForEachInBounds(const Aabb& box, Visit&& visit) const {
  for (size_t i = FirstEntryReaching(box.min[axis_]); i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (e.min > box.max[axis_]) break;
    if (e.large) continue;
    const Proxy& p = proxies_[e.slot];
    if (p.collider && p.bounds.Overlaps(box)) visit(p);
  }
  for (uint32_t index : large_) {
    const Proxy& p = proxies_[entries_[index].slot];
    if (p.collider && p.bounds.Overlaps(box)) visit(p);
  }
}

}  // namespace engine
