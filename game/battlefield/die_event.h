#pragma once
// A Killable's die event: a multicast list whose subscribers are called in the order they subscribed.
// Guards subscribe to each invader that comes within reach and unsubscribe when it leaves or dies, so
// this list churns all battle long; it keeps its storage, so once it has been as long as it gets,
// subscribing and unsubscribing allocate nothing. A subscription made while the event is raised is
// called from the next raise; one removed during a raise is not called afterwards in that raise.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/subscription.h"

namespace game {

class Killable;

class DieEvent {
 public:
  using Token = uint64_t;
  using Callback = std::function<void(Killable&)>;

  // Ends when the returned subscription is destroyed or reset: the form for a subscriber that may go
  // before the Killable, or stop watching it first.
  engine::Subscription Listen(Callback callback);
  Token Subscribe(Callback callback);
  void Unsubscribe(Token token);
  void Clear();
  // Room for that many subscribers, and the anchor their subscriptions watch, so that a list new to
  // the battle allocates nothing when it is first watched or while it churns.
  void Reserve(size_t count) {
    entries_.reserve(count);
    anchor_.Prepare();
  }
  void Raise(Killable& dying);
  size_t Count() const;

 private:
  struct Entry {
    Token token;
    Callback callback;
    bool live;
  };
  void Compact();

  std::vector<Entry> entries_;
  std::vector<Entry> joining_;  // subscribed during a raise
  Token lastToken_ = 0;
  int raising_ = 0;
  engine::SubscriptionAnchor anchor_;
};

}  // namespace game
