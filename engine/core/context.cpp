#include "engine/core/context.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The two process-wide facts the context form itself needs: which context runs, and how many
// members have been declared.
Context*& CurrentContext() {
  static Context* current = nullptr;
  return current;
}

}  // namespace

Context::~Context() {
  Context* before = CurrentContext();
  CurrentContext() = this;
  // Newest first, one at a time: a value's destructor may still reach older ones (a component told of
  // its world's end unsubscribes from an event).
  while (!madeOrder_.empty()) {
    const int slot = madeOrder_.back();
    madeOrder_.pop_back();
    std::unique_ptr<Value> value = std::move(values_[static_cast<size_t>(slot)]);
    value.reset();
  }
  CurrentContext() = before == this ? nullptr : before;
}

Context& Context::Current() {
  Context* current = CurrentContext();
  if (!current) {
    std::fputs("skelvane: no context is current (a game's shared state was used outside any game)\n", stderr);
    std::abort();
  }
  return *current;
}

bool Context::HasCurrent() { return CurrentContext() != nullptr; }

void Context::MakeCurrent() { CurrentContext() = this; }

Context::Value& Context::Make(int slot, const std::function<std::unique_ptr<Value>()>& make) {
  const auto index = static_cast<size_t>(slot);
  std::unique_ptr<Value> made = make();  // may itself reach other members
  if (index >= values_.size()) values_.resize(index + 1);
  values_[index] = std::move(made);
  madeOrder_.push_back(slot);
  return *values_[index];
}

int Context::NewSlot() {
  static int next = 0;
  return next++;
}

ContextScope::ContextScope(Context& context) : previous_(Context::HasCurrent() ? &Context::Current() : nullptr) {
  context.MakeCurrent();
}

ContextScope::~ContextScope() { CurrentContext() = previous_; }

}  // namespace engine
