#pragma once
// A multicast callback list: subscribers are called in the order they subscribed. Listen returns a
// Subscription that unsubscribes when its owner destroys it (subscription.h): the form to use for a
// subscriber that can go before the event. Subscribe returns a bare token for lists that must be
// unsubscribed by hand (Unsubscribe), and suits only subscribers that live as long as the event. Subscribing or
// unsubscribing while the event is being raised takes effect from the next raise; a subscriber removed
// during a raise is not called afterwards in that raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <deque>

#include "engine/core/subscription.h"

namespace engine {

using EventToken = uint64_t;

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  EventToken Subscribe(Callback callback) {
    EventToken token = ++lastToken_;
    entries_.push_back({token, std::move(callback), true});
    return token;
  }

  // Ends when the returned subscription is destroyed or reset.
  Subscription Listen(Callback callback) {
    EventToken token = Subscribe(std::move(callback));
    return Subscription(
        anchor_, this, [](void* self, uint64_t t) { static_cast<Event*>(self)->Unsubscribe(t); }, token);
  }

  void Unsubscribe(EventToken token) {
    for (auto& e : entries_)
      if (e.token == token) e.live = false;
    if (raising_ == 0) Compact();
  }

  void Clear() {
    for (auto& e : entries_) e.live = false;
    if (raising_ == 0) Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    // Index loop: subscriptions made during the raise append, and are not called this time.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!entries_[i].live) continue;
      // A deque keeps the running callback in place while others subscribe, and removal during a raise
      // only marks the entry, so a callback may unsubscribe itself safely.
      entries_[i].callback(args...);
    }
    if (--raising_ == 0) Compact();
  }

  size_t Count() const {
    size_t n = 0;
    for (auto& e : entries_) n += e.live ? 1 : 0;
    return n;
  }

 private:
  struct Entry {
    EventToken token;
    Callback callback;
    bool live;
  };
  void Compact() { std::erase_if(entries_, [](const Entry& e) { return !e.live; }); }

  std::deque<Entry> entries_;
  EventToken lastToken_ = 0;
  int raising_ = 0;
  SubscriptionAnchor anchor_;
};

}  // namespace engine
