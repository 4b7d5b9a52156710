// The world's timed work: routines (resumed once a frame, after every component's update, until they
// end or their owner goes) and delayed calls of a component's operations.
#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/core/world_timed_entries.h"

namespace engine {

// ---- routines ---------------------------------------------------------------------------------------

namespace {
// Routines are appended with rising ids and removed in place, so the list stays sorted by id.
template <typename Entries>
auto FindRoutineEntry(Entries& routines, uint64_t id) -> decltype(routines.data()) {
  auto it = std::lower_bound(routines.begin(), routines.end(), id, [](const auto& e, uint64_t key) { return e.id < key; });
  return it != routines.end() && it->id == id ? &*it : nullptr;
}
}  // namespace

void World::MarkStopped(RoutineEntry& e) {
  e.stopped = true;
  reapPending_ = true;
}

void World::EndRoutine(RoutineEntry& e) {
  if (std::find(runningRoutines_.begin(), runningRoutines_.end(), e.id) != runningRoutines_.end()) {
    MarkStopped(e);  // its frame goes once it is no longer executing
    return;
  }
  e.stopped = true;
  Routine::Handle h = std::exchange(e.handle, {});
  if (h) h.destroy();  // may start routines: `e` is not used after this
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  uint64_t id = nextRoutineId_++;
  routines_.push_back({id, h, Ref<Component>(&owner), time_.frameCount, false});
  runningRoutines_.push_back(id);
  h.resume();
  runningRoutines_.pop_back();
  RoutineEntry& e = *FindRoutineEntry(routines_, id);  // the list may have grown during the resume
  e.waitFrame = time_.frameCount;
  if (h.done()) EndRoutine(e);
  ReapRoutines();
  return {id};
}

void World::StopRoutine(RoutineHandle handle) {
  if (RoutineEntry* e = FindRoutineEntry(routines_, handle.id)) EndRoutine(*e);
  ReapRoutines();
}

void World::StopRoutines(const Component& owner) {
  for (auto& e : routines_)
    if (!e.stopped && e.owner.Id() == owner.Id()) MarkStopped(e);
  ReapRoutines();
}

bool World::IsRunning(RoutineHandle handle) const {
  const RoutineEntry* e = FindRoutineEntry(routines_, handle.id);
  return e && !e->stopped && e->handle;
}

void World::ReapRoutines() {
  // Only after something was stopped: starting and stopping routines must not cost a pass each.
  if (!reapPending_) return;
  reapPending_ = false;
  // By index: destroying a frame runs its locals' destructors, which may start routines (growing the
  // list) or stop others.
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineEntry& e = routines_[i];
    if (!e.stopped || !e.handle) continue;
    if (std::find(runningRoutines_.begin(), runningRoutines_.end(), e.id) != runningRoutines_.end()) {
      reapPending_ = true;  // ends once it is no longer executing
      continue;
    }
    Routine::Handle h = e.handle;
    e.handle = {};
    h.destroy();
  }
}

bool World::WaitOver(const RoutineEntry& e) const {
  if (time_.frameCount <= e.waitFrame) return false;
  const RoutineWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None:
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledUntil: return time_.time >= w.until;
    case WaitKind::RealUntil: return time_.realtimeSinceStartup >= w.until;
    case WaitKind::Predicate: return w.predicate(w.predicateState);
    case WaitKind::Routine: return !IsRunning({w.routine});
  }
  return true;
}

void World::RunRoutines() {
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    if (routines_[i].stopped || !routines_[i].handle) continue;
    if (!routines_[i].owner) {
      MarkStopped(routines_[i]);
      continue;
    }
    if (!WaitOver(routines_[i])) continue;
    Routine::Handle h = routines_[i].handle;
    uint64_t id = routines_[i].id;
    runningRoutines_.push_back(id);
    h.resume();
    runningRoutines_.pop_back();
    RoutineEntry& e = routines_[i];  // the vector may have grown during the resume
    e.waitFrame = time_.frameCount;
    if (h.done()) MarkStopped(e);
  }
  ReapRoutines();
}

void Routine::promise_type::unhandled_exception() {
  LogError("a timed routine ended with an exception");
  wait.kind = WaitKind::None;
}

// ---- delayed calls ----------------------------------------------------------------------------------

void World::ScheduleCall(Component& target, const OperationInfo& op, float delay, float repeat) {
  calls_.push_back({Ref<Component>(&target), &op, time_.time + std::max(0.0f, delay), repeat, time_.frameCount, true});
}

void World::CancelCalls(const Component& target, const OperationInfo* op) {
  for (auto& c : calls_)
    if (c.live && c.target.Id() == target.Id() && (!op || c.op == op)) c.live = false;
}

bool World::HasCall(const Component& target, const OperationInfo* op) const {
  for (auto& c : calls_)
    if (c.live && c.target.Id() == target.Id() && (!op || c.op == op)) return true;
  return false;
}

void World::RunDelayedCalls() {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& c = calls_[i];
    if (!c.live || c.scheduledFrame >= time_.frameCount || time_.time < c.due) continue;
    Component* target = c.target.Get();
    if (!target) {
      c.live = false;
      continue;
    }
    const OperationInfo* op = c.op;
    if (c.repeat >= 0) c.due += std::max(c.repeat, 1e-4f);
    else c.live = false;
    op->call(target, {});  // may schedule more calls: `c` is not used after this
  }
}

}  // namespace engine
