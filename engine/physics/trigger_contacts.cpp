/*
 * Keeps a sorted set of contacts and turns changes to it into queued notices. Update merges the
 * new pairs with the old set and Remove drops one collider's pairs; both finish changing the set
 * before Deliver runs any handler. A handler can therefore cause another Remove, which only adds
 * to the queue that the outer delivery is draining.
 */
#include "engine/physics/trigger_contacts.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

// Components added while being told are not told; the list is re-read each time, since an earlier
// one may have added components.
void Tell(Collider& own, Collider& other, bool begin) {
  GameObject& object = own.gameObject();
  TriggerContact contact{&other.gameObject(), &other, &own};
  size_t count = object.Components().size();
  for (size_t i = 0; i < count && i < object.Components().size(); ++i) {
    Component& c = *object.Components()[i];
    if (begin) c.OnTriggerBegin(contact);
    else c.OnTriggerEnd(contact);
  }
}

}  // namespace

TriggerContacts::Pair TriggerContacts::Pair::Of(Collider& a, Collider& b) {
  // The orders are copied into the pair, so sorting and comparing never read the colliders.
  if (b.madeOrder() < a.madeOrder()) return {&b, &a, b.madeOrder(), a.madeOrder()};
  return {&a, &b, a.madeOrder(), b.madeOrder()};
}

void TriggerContacts::Update(std::vector<Pair>& touching) {
  std::sort(touching.begin(), touching.end());
  merged_.clear();
  begun_.clear();
  size_t i = 0, j = 0;
  // Walks both sorted lists together. With old pairs 1-2 and 1-3 and touching pairs 1-3 and 2-3,
  // the first ends, 1-3 stays and 2-3 begins.
  while (i < contacts_.size() || j < touching.size()) {
    if (j == touching.size() || (i < contacts_.size() && contacts_[i].pair < touching[j])) {
      // A contact whose begin never went out ends silently.
      if (contacts_[i].told) notices_.push_back({contacts_[i].pair, false});
      ++i;
    } else if (i == contacts_.size() || touching[j] < contacts_[i].pair) {
      merged_.push_back({touching[j], false});
      begun_.push_back(touching[j]);
      ++j;
    } else {
      // Copies the old entry with its told flag, so a lasting contact is not announced again.
      merged_.push_back(contacts_[i]);
      ++i;
      ++j;
    }
  }
  // Must come before delivery, which looks each begin up in contacts_.
  contacts_.swap(merged_);
  for (const Pair& p : begun_) notices_.push_back({p, true});
  Deliver();
}

void TriggerContacts::Remove(const Collider& collider) {
  // Queued before the erase below, which discards the told flags this depends on.
  for (const Contact& c : contacts_)
    if (c.told && (c.pair.low == &collider || c.pair.high == &collider)) notices_.push_back({c.pair, false});
  std::erase_if(contacts_, [&collider](const Contact& c) { return c.pair.low == &collider || c.pair.high == &collider; });
  Deliver();
}

void TriggerContacts::Clear() {
  contacts_.clear();
  notices_.clear();
  told_ = 0;
}

TriggerContacts::Contact* TriggerContacts::Find(const Pair& pair) {
  auto it = std::lower_bound(contacts_.begin(), contacts_.end(), pair,
                             [](const Contact& c, const Pair& p) { return c.pair < p; });
  return it != contacts_.end() && it->pair == pair ? &*it : nullptr;
}

void TriggerContacts::Deliver() {
  // Notices raised while telling (a handler switching a collider off) join the queue; the outermost
  // call sends them all.
  if (delivering_) return;
  delivering_ = true;
  while (told_ < notices_.size()) {
    // A copy, because handlers may grow notices_ and move its storage.
    Notice notice = notices_[told_++];
    if (notice.begin) {
      Contact* contact = Find(notice.pair);
      if (!contact || contact->told) continue;  // came apart before its begin went out
      // Set before the handlers run, so a Remove made by one of them still queues the matching
      // end. The pointer is not used after that, as contacts_ may change.
      contact->told = true;
    }
    Tell(*notice.pair.low, *notice.pair.high, notice.begin);
    Tell(*notice.pair.high, *notice.pair.low, notice.begin);
  }
  notices_.clear();
  told_ = 0;
  delivering_ = false;
}

}  // namespace engine
