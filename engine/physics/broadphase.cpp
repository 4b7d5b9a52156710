#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/collider.h"

namespace engine {
namespace {

constexpr uint32_t kGone = std::numeric_limits<uint32_t>::max();
// A box longer along the axis than this many times the average is swept separately.
constexpr float kLargeFactor = 4.0f;
// Above this many newcomers a full sort beats repairing the order one by one.
constexpr size_t kMostInserted = 32;

bool EntryBefore(float minA, uint64_t orderA, float minB, uint64_t orderB) {
  return minA < minB || (minA == minB && orderA < orderB);
}

bool Finite(const Aabb& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) && std::isfinite(b.max.x) &&
         std::isfinite(b.max.y) && std::isfinite(b.max.z);
}

}  // namespace

void Broadphase::Add(Collider& collider) {
  collider.proxy_ = static_cast<uint32_t>(proxies_.size());
  Proxy proxy;
  proxy.collider = &collider;
  proxy.order = collider.madeOrder();
  proxies_.push_back(proxy);
  hasNewcomers_ = true;
}

void Broadphase::Remove(Collider& collider) {
  proxies_[collider.proxy_].collider = nullptr;
  anyRemoved_ = true;
}

void Broadphase::Rebuild() {
  size_t sortedSlots = entries_.size();  // slots below this already have an entry
  if (anyRemoved_) sortedSlots = Compact(sortedSlots);
  RefreshShapes();
  ChooseAxisAndSort(sortedSlots);
  hasNewcomers_ = false;
}

size_t Broadphase::Compact(size_t sortedSlots) {
  newSlot_.assign(proxies_.size(), kGone);
  uint32_t kept = 0;
  size_t keptSorted = 0;
  for (uint32_t slot = 0; slot < proxies_.size(); ++slot) {
    if (!proxies_[slot].collider) continue;
    if (slot < sortedSlots) ++keptSorted;
    newSlot_[slot] = kept;
    proxies_[slot].collider->proxy_ = kept;
    proxies_[kept++] = proxies_[slot];
  }
  proxies_.resize(kept);
  std::erase_if(entries_, [this](const Entry& e) { return newSlot_[e.slot] == kGone; });
  for (Entry& e : entries_) e.slot = newSlot_[e.slot];
  anyRemoved_ = false;
  return keptSorted;
}

void Broadphase::RefreshShapes() {
  for (Proxy& p : proxies_) {
    p.shape = p.collider->WorldShape();
    p.bounds = BoundsOf(p.shape);
    p.trigger = p.collider->isTrigger;
    // A transform gone to NaN or infinity must not upset the sort: such a box goes to the far end
    // of every axis, where it overlaps nothing.
    if (!Finite(p.bounds)) {
      constexpr float kFar = std::numeric_limits<float>::infinity();
      p.bounds = {{kFar, kFar, kFar}, {-kFar, -kFar, -kFar}};
    }
  }
}

void Broadphase::ChooseAxisAndSort(size_t sortedSlots) {
  // The axis along which the box centres spread most keeps the fewest boxes side by side.
  double sum[3] = {0, 0, 0}, sumSquares[3] = {0, 0, 0}, extent[3] = {0, 0, 0};
  size_t counted = 0;
  everything_ = {{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const Proxy& p : proxies_) {
    if (p.bounds.min.x > p.bounds.max.x) continue;  // the NaN case above
    ++counted;
    everything_ = everything_.Union(p.bounds);
    for (int axis = 0; axis < 3; ++axis) {
      double c = 0.5 * (double(p.bounds.min[axis]) + double(p.bounds.max[axis]));
      sum[axis] += c;
      sumSquares[axis] += c * c;
      extent[axis] += double(p.bounds.max[axis]) - double(p.bounds.min[axis]);
    }
  }
  int axis = axis_;
  if (counted > 0) {
    double n = double(counted);
    auto spread = [&](int a) { return sumSquares[a] / n - (sum[a] / n) * (sum[a] / n); };
    axis = 0;
    for (int a = 1; a < 3; ++a)
      if (spread(a) > spread(axis)) axis = a;
  }
  bool axisChanged = axis != axis_;
  axis_ = axis;

  for (Entry& e : entries_) {
    const Aabb& b = proxies_[e.slot].bounds;
    e.min = b.min[axis_];
    e.max = b.max[axis_];
  }
  size_t inserted = proxies_.size() - sortedSlots;
  for (size_t slot = sortedSlots; slot < proxies_.size(); ++slot) {
    const Proxy& p = proxies_[slot];
    entries_.push_back({p.bounds.min[axis_], p.bounds.max[axis_], p.order, static_cast<uint32_t>(slot), false});
  }

  auto before = [](const Entry& a, const Entry& b) { return EntryBefore(a.min, a.order, b.min, b.order); };
  if (axisChanged || inserted > kMostInserted) {
    std::sort(entries_.begin(), entries_.end(), before);
  } else {
    for (size_t i = 1; i < entries_.size(); ++i) {
      Entry moving = entries_[i];
      size_t j = i;
      for (; j > 0 && before(moving, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
      entries_[j] = moving;
    }
  }

  float largeFrom = counted > 0 ? float(kLargeFactor * extent[axis_] / double(counted)) : 0.0f;
  large_.clear();
  triggers_.clear();
  longestSwept_ = 0;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    float length = e.max - e.min;
    e.large = length > largeFrom;
    e.trigger = proxies_[e.slot].trigger;
    if (e.large) large_.push_back(i);
    else if (length > longestSwept_) longestSwept_ = length;
    if (e.trigger && !e.large) triggers_.push_back(i);
  }
}

size_t Broadphase::FirstEntryReaching(float min) const {
  // Entries not large are at most longestSwept_ long: none that starts earlier reaches `min`.
  float from = min - longestSwept_;
  auto it = std::lower_bound(entries_.begin(), entries_.end(), from,
                             [](const Entry& e, float value) { return e.min < value; });
  return static_cast<size_t>(it - entries_.begin());
}

}  // namespace engine
