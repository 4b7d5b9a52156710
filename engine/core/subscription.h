#pragma once
// A subscription that ends with its owner. Keep it as a member of whatever the callback reaches (a
// component, a trace writer, a test fixture): when that member is destroyed, reset or assigned over,
// the callback is unsubscribed. An event that goes first leaves the subscription empty, never dangling.
//
//   class Guard : public Killable {
//     engine::Subscription onGameOver_;
//     void OnCreate() override {
//       onGameOver_ = GameManager::OnGameOverEvent.Listen([this] { GameOver(); });
//     }
//   };  // no OnDestroy bookkeeping: the subscription ends when the Guard does
//
// Any list with a token-based Subscribe/Unsubscribe can hand these out (engine::Event does through
// Listen); it keeps a SubscriptionAnchor and passes it to the constructor below.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

// Owned by an event: tells its subscriptions whether it is still there.
class SubscriptionAnchor {
 public:
  SubscriptionAnchor() = default;
  // A copied or moved-into event is a new event: subscriptions stay with the one they were made on.
  SubscriptionAnchor(const SubscriptionAnchor&) {}
  SubscriptionAnchor& operator=(const SubscriptionAnchor&) { return *this; }

  std::weak_ptr<void> Weak() {
    Prepare();
    return alive_;
  }
  // Makes what the first subscription would, for an event that must not allocate when first watched.
  void Prepare() {
    if (!alive_) alive_ = std::make_shared<char>();
  }

 private:
  std::shared_ptr<void> alive_;
};

class [[nodiscard]] Subscription {
 public:
  using Cancel = void (*)(void* source, uint64_t token);

  Subscription() = default;
  Subscription(SubscriptionAnchor& anchor, void* source, Cancel cancel, uint64_t token)
      : alive_(anchor.Weak()), source_(source), cancel_(cancel), token_(token) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      alive_ = std::move(other.alive_);
      source_ = std::exchange(other.source_, nullptr);
      cancel_ = std::exchange(other.cancel_, nullptr);
      token_ = std::exchange(other.token_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Unsubscribes now (nothing if already ended or the event is gone).
  void Reset() {
    if (cancel_ && !alive_.expired()) cancel_(source_, token_);
    alive_.reset();
    source_ = nullptr;
    cancel_ = nullptr;
    token_ = 0;
  }
  // Whether the callback is still subscribed to a living event.
  bool Active() const { return cancel_ && !alive_.expired(); }

 private:
  std::weak_ptr<void> alive_;
  void* source_ = nullptr;
  Cancel cancel_ = nullptr;
  uint64_t token_ = 0;
};

}  // namespace engine
