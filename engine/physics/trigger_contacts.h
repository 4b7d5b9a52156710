#pragma once
// The pairs of colliders now touching, where at least one is a trigger, and the begin / end notices
// that follow when that set changes. Every component of both objects is told, through
// OnTriggerBegin / OnTriggerEnd, with the other object and both colliders.
//
// Order: within one change, ends go out before begins, each in the order of the pairs' colliders'
// made order (lower first). A collider that leaves the simulation has its contacts ended at once.
// Game code told of a contact may switch colliders or objects off; notices that follow from that are
// queued behind the ones already due, and a begin not yet told for a pair that has meanwhile come
// apart is dropped with its end, so every component sees begin and end strictly in turn.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Collider;

class TriggerContacts {
 public:
  struct Pair {
    Collider* low = nullptr;   // the collider made first
    Collider* high = nullptr;
    uint64_t lowOrder = 0, highOrder = 0;
    static Pair Of(Collider& a, Collider& b);
    bool operator<(const Pair& o) const {
      return lowOrder < o.lowOrder || (lowOrder == o.lowOrder && highOrder < o.highOrder);
    }
    bool operator==(const Pair& o) const { return lowOrder == o.lowOrder && highOrder == o.highOrder; }
  };

  // Makes `touching` (each pair once, any order; sorted here) the set of contacts, telling what ended
  // and what began.
  void Update(std::vector<Pair>& touching);
  // Ends, and tells at once, every contact of a collider that is leaving.
  void Remove(const Collider& collider);
  // Forgets every contact without telling anyone: the system is going away.
  void Clear();

  size_t Count() const { return contacts_.size(); }

 private:
  struct Contact {
    Pair pair;
    bool told = false;  // its begin has gone out (or is going out now)
  };
  struct Notice {
    Pair pair;
    bool begin = false;
  };

  void Deliver();
  Contact* Find(const Pair& pair);

  std::vector<Contact> contacts_;  // sorted by pair
  std::vector<Contact> merged_;    // scratch for Update
  std::vector<Pair> begun_;        // scratch for Update
  std::vector<Notice> notices_;    // due, in order; the first `told_` of them have gone out
  size_t told_ = 0;
  bool delivering_ = false;
};

}  // namespace engine
