#pragma once
// Multicast notifications raised by the platform's services (ad completed, login failed, a preference
// written...). Subscribers are called in the order they subscribed, on the main thread, from inside the
// service call or frame tick that raises them. A subscriber that can be destroyed before the service
// unsubscribes with its token. Subscribing or unsubscribing while a notification is being delivered
// takes effect at once for removals (a removed subscriber is not called later in that delivery) and
// from the next delivery for additions. Delivering allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace platform {

using NotificationToken = engine::EventToken;

// What a consumer sees of a notification: it can subscribe and unsubscribe, not raise it.
template <typename... Args>
class NotificationSource {
 public:
  using Handler = std::function<void(Args...)>;

  // Ends when the returned subscription is destroyed (engine/core/subscription.h).
  engine::Subscription Listen(Handler handler) { return event_.Listen(std::move(handler)); }
  NotificationToken Subscribe(Handler handler) { return event_.Subscribe(std::move(handler)); }
  void Unsubscribe(NotificationToken token) { event_.Unsubscribe(token); }
  size_t SubscriberCount() const { return event_.Count(); }

 protected:
  NotificationSource() = default;
  ~NotificationSource() = default;
  void Deliver(Args... args) { event_.Raise(args...); }

 private:
  engine::Event<Args...> event_;
};

// The owner's side: the service that raises the notification holds one of these.
template <typename... Args>
class Notifier final : public NotificationSource<Args...> {
 public:
  void Notify(Args... args) { this->Deliver(args...); }
};

}  // namespace platform
