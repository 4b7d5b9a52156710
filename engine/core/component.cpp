/*
 * Passes a component's requests for routines and delayed calls on to the world of its object; the
 * component keeps no timers itself. Operation names are looked up in the type registry first, so
 * the world is handed the operation found and not its name. The owner must be set before any of
 * this is used. An object in a template has no world, and there the routine and delayed-call
 * methods do nothing.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
// Needs an object that is in a world; unlike the methods below, it does not test for one.
World& Component::world() const { return *owner_->world(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner_->world() || !owner_->ActiveInHierarchy()) return {};
  return owner_->world()->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (owner_->world()) owner_->world()->StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (owner_->world()) owner_->world()->StopRoutines(*this);
}

bool Component::IsRunning(RoutineHandle handle) const {
  return owner_->world() && owner_->world()->IsRunning(handle);
}

namespace {
// Null both for an unregistered type and for an unknown name.
const OperationInfo* FindOp(const Component& c, std::string_view name) {
  const TypeInfo* t = TypeRegistry::Global().TypeOf(c);
  return t ? t->FindOperation(name) : nullptr;
}
}  // namespace

// A repeat of -1 marks a single call.
void Component::Invoke(std::string_view operation, float delaySeconds) { InvokeRepeating(operation, delaySeconds, -1); }

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds) {
  const OperationInfo* op = FindOp(*this, operation);
  if (!op) {
    LogError("{}: no operation \"{}\" to call later", owner_->Path(), operation);
    return;
  }
  if (owner_->world()) owner_->world()->ScheduleCall(*this, *op, delaySeconds, repeatSeconds);
}

void Component::CancelInvoke() {
  // A null operation stands for all of this component's calls.
  if (owner_->world()) owner_->world()->CancelCalls(*this, nullptr);
}

void Component::CancelInvoke(std::string_view operation) {
  const OperationInfo* op = FindOp(*this, operation);
  // An unknown name cancels nothing and logs nothing.
  if (op && owner_->world()) owner_->world()->CancelCalls(*this, op);
}

bool Component::IsInvoking(std::string_view operation) const {
  const OperationInfo* op = FindOp(*this, operation);
  return op && owner_->world() && owner_->world()->HasCall(*this, op);
}

bool Component::IsInvoking() const { return owner_->world() && owner_->world()->HasCall(*this, nullptr); }

bool Component::CallOperation(std::string_view operation, const OperationArg& arg) {
  const OperationInfo* op = FindOp(*this, operation);
  if (!op) {
    LogError("{}: no operation \"{}\"", owner_->Path(), operation);
    return false;
  }
  // Runs at once, whether or not the object is active or in a world.
  op->call(this, arg);
  return true;
}

}  // namespace engine
