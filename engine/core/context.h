#pragma once
// A context is what one running game shares: the world being run, the engine's libraries, input,
// random streams and screen, and the game's state, events, hooks and services. Nothing else is
// process-wide, so two games can run side by side in one process, each with its context current in
// turn, and a test starts from a fresh one instead of resetting class-wide state.
//
// A class-wide member that belongs to the running game is declared in the context form
//
//   static inline engine::InContext<engine::Event<int>> OnStarsChanged;   // in a class
//   engine::InContext<World*> current;                                     // or in a source file
//
// and read as `OnStarsChanged()` (or `OnStarsChanged->Invoke(3)`): the value held by the current
// context, made on first use from the declaration's initial arguments and destroyed with the context,
// newest first. The declaration itself holds nothing but its slot number and how to make the value.
// Only true constants and the process's own tables (type registrations, the weak-reference table, the
// log) stay outside; tests/layering refuses any other mutable static.
//
// Exactly one context is current at a time (MakeCurrent); using a context member with none current
// is a fault of the program and aborts.
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace engine {

class Context {
 public:
  enum class Made { Aside, Current };
  // Made Current: current at once, so an owner's later members are made in it.
  explicit Context(Made made = Made::Aside) {
    if (made == Made::Current) MakeCurrent();
  }
  // Destroys its values newest first, with this context current; the context that was current before
  // is current again afterwards (none when it was this one).
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context& Current();
  static bool HasCurrent();
  void MakeCurrent();

  struct Value {
    virtual ~Value() = default;
  };
  // The value in `slot`, made by `make` when the slot is still empty.
  Value& At(int slot, const std::function<std::unique_ptr<Value>()>& make) {
    const auto index = static_cast<size_t>(slot);
    if (index < values_.size() && values_[index]) return *values_[index];
    return Make(slot, make);
  }
  // A number for a new member, once per declaration.
  static int NewSlot();

 private:
  Value& Make(int slot, const std::function<std::unique_ptr<Value>()>& make);

  std::vector<std::unique_ptr<Value>> values_;  // by slot
  std::vector<int> madeOrder_;
};

// Makes a context current for a scope and puts the one before it back.
class ContextScope {
 public:
  explicit ContextScope(Context& context);
  ~ContextScope();
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  Context* previous_;
};

template <typename T>
class InContext {
 public:
  // The value starts as T() in every context...
  InContext() : make_([]() -> std::unique_ptr<Context::Value> { return std::make_unique<Held>(); }) {}
  // ...or as T(args...).
  template <typename... Args>
  explicit InContext(Args... args)
      : make_([args = std::make_tuple(std::move(args)...)]() -> std::unique_ptr<Context::Value> {
          return std::apply([](const auto&... a) { return std::make_unique<Held>(a...); }, args);
        }) {}
  InContext(const InContext&) = delete;
  InContext& operator=(const InContext&) = delete;

  T& operator()() const { return static_cast<Held&>(Context::Current().At(slot_, make_)).value; }
  T* operator->() const { return &(*this)(); }

 private:
  struct Held : Context::Value {
    template <typename... Args>
    explicit Held(const Args&... args) : value(args...) {}
    T value;
  };
  int slot_ = Context::NewSlot();
  std::function<std::unique_ptr<Context::Value>()> make_;
};

}  // namespace engine
