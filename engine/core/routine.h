#pragma once
// Timed routines: C++20 coroutines owned by a component and resumed by the world once per frame, after
// the every-frame step. A routine runs synchronously until its first wait when started. Waits:
//   co_await NextFrame{};            resume on the next frame
//   co_await Seconds{s};             s seconds of scaled time (stands still while the time scale is 0)
//   co_await RealSeconds{s};         s seconds of real time (runs on while paused)
//   co_await Until{[&]{ return cond; }};   checked every frame
//   co_await WaitFor{handle};        until another routine has finished
// Stopping the owner's routines, deactivating its object or destroying it ends the routine: its frame is
// destroyed at the point of its current wait, so locals are destructed and nothing after the wait runs.
// Frames come from a size-class pool, so starting routines in steady state does not touch the heap.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/std_compat.h"

namespace engine {

class Component;

enum class WaitKind : uint8_t { None, NextFrame, ScaledUntil, RealUntil, Predicate, Routine };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;      // ScaledUntil / RealUntil: absolute time to resume at
  uint64_t routine = 0;  // Routine: the id of the routine waited for
  bool (*predicate)(void*) = nullptr;
  void* predicateState = nullptr;
};

// Coroutine frame storage, recycled by size class.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* p, std::size_t size) noexcept;

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* p, std::size_t size) noexcept { FreeRoutineFrame(p, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Names a started routine; stays valid (and reads as finished) after the routine has ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};
double ScaledNow();
double RealNow();
}  // namespace detail

struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame}}; }
};
struct Seconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const {
    return {{WaitKind::ScaledUntil, detail::ScaledNow() + seconds}};
  }
};
struct RealSeconds {
  float seconds;
  detail::WaitAwaiter operator co_await() const {
    return {{WaitKind::RealUntil, detail::RealNow() + seconds}};
  }
};
struct WaitFor {
  RoutineHandle routine;
  detail::WaitAwaiter operator co_await() const { return {{WaitKind::Routine, 0, routine.id}}; }
};

// The condition lives in the awaiter, inside the coroutine frame, so polling it allocates nothing.
template <typename F>
struct Until {
  F condition;
  struct Awaiter {
    F condition;
    bool await_ready() { return condition(); }
    void await_suspend(Routine::Handle h) noexcept {
      RoutineWait w;
      w.kind = WaitKind::Predicate;
      w.predicate = [](void* self) { return static_cast<Awaiter*>(self)->condition(); };
      w.predicateState = this;
      h.promise().wait = w;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && { return Awaiter{std::move(condition)}; }
};
template <typename F>
Until(F) -> Until<F>;

}  // namespace engine
