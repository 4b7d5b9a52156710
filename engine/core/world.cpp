#include "engine/core/world.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

struct World::RoutineEntry {
  uint64_t id;
  Routine::Handle handle;
  Ref<Component> owner;
  uint64_t waitFrame;  // frame in which the current wait began; no wait ends in that same frame
  bool stopped;
};

struct World::DelayedCall {
  Ref<Component> target;
  const OperationInfo* op;
  double due;
  float repeat;  // < 0: once
  uint64_t scheduledFrame;
  bool live;
};

namespace {
World*& CurrentWorld() {
  static World* w = nullptr;
  return w;
}
}  // namespace

World::World() {
  CurrentWorld() = this;
  routines_.reserve(64);
  calls_.reserve(64);
}

World::~World() {
  // Everything goes with the world: components are told of their destruction, routines end.
  for (auto& l : loads_) l->builder.reset();
  while (!roots_.empty()) DestroyNow(*roots_.back());
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

World* World::Current() { return CurrentWorld(); }
void World::MakeCurrent() { CurrentWorld() = this; }

namespace detail {
double ScaledNow() { return World::Current() ? World::Current()->time().time : 0; }
double RealNow() { return World::Current() ? World::Current()->time().realtimeSinceStartup : 0; }
}  // namespace detail

// ---- objects ----------------------------------------------------------------------------------------

GameObject& World::NewObject(std::string name, bool dormant) {
  auto owned = std::make_unique<GameObject>(this, std::move(name));
  GameObject& o = *owned;
  o.storageIndex_ = objects_.size();
  o.dormant_ = dormant;
  objects_.push_back(std::move(owned));
  roots_.push_back(&o);
  if (!loadedScenes_.empty()) o.sceneIndex_ = loadedScenes_.back().index;
  return o;
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  GameObject& o = NewObject(std::move(name), false);
  o.activeInHierarchy_ = true;
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

GameObject& World::CreateDormant(std::string name) { return NewObject(std::move(name), true); }

void World::SurviveLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->transform().Parent()) root = &root->transform().Parent()->gameObject();
  root->survivesLoads_ = true;
}

GameObject* World::FindObject(const std::string& path) const {
  size_t slash = path.find('/');
  std::string first = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->dormant_ || r->pendingDestroy_ || r->name != first) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform().Find(path.c_str() + slash + 1)) return &t->gameObject();
  }
  return nullptr;
}

// ---- activation -------------------------------------------------------------------------------------

World::ActivationScratch& World::Scratch() {
  if (activationDepth_ >= static_cast<int>(scratch_.size())) scratch_.push_back(std::make_unique<ActivationScratch>());
  ActivationScratch& s = *scratch_[static_cast<size_t>(activationDepth_)];
  s.create.clear();
  s.activate.clear();
  s.deactivate.clear();
  return s;
}

void World::PropagateActive(GameObject& object, bool parentActive, std::vector<Component*>& toCreate,
                            std::vector<Component*>& toActivate, std::vector<Component*>& toDeactivate) {
  bool now = object.activeSelf_ && parentActive && !object.dormant_ && !object.pendingDestroy_;
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  for (auto& c : object.components_) {
    if (now) {
      if (!c->created_) toCreate.push_back(c.get());
      toActivate.push_back(c.get());
    } else if (c->activated_) {
      toDeactivate.push_back(c.get());
    }
  }
  for (Transform* child : object.transform().Children())
    PropagateActive(child->gameObject(), now, toCreate, toActivate, toDeactivate);
}

void World::CreateAndActivate(std::vector<Component*>& toCreate, std::vector<Component*>& toActivate) {
  for (Component* c : toCreate) {
    // An earlier creation may have switched this object off again: it is created when it next
    // becomes active instead.
    if (c->created_ || !c->gameObject().activeInHierarchy_) continue;
    c->created_ = true;
    order_.push_back(c);
    c->OnCreate();
  }
  for (Component* c : toActivate) ActivateComponent(*c);
}

void World::ActivateComponent(Component& c) {
  if (!c.created_ || c.activated_ || c.pendingDestroy_ || !c.gameObject().activeInHierarchy_) return;
  c.activated_ = true;
  c.OnActivate();
}

void World::DeactivateComponent(Component& c) {
  if (!c.activated_ || c.gameObject().activeInHierarchy_) return;
  c.activated_ = false;
  StopRoutines(c);
  c.OnDeactivate();
}

void World::SetActive(GameObject& object, bool) {
  if (object.dormant_) return;
  Transform* parent = object.transform().Parent();
  bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
  ActivationScratch& s = Scratch();
  ++activationDepth_;
  PropagateActive(object, parentActive, s.create, s.activate, s.deactivate);
  for (Component* c : s.deactivate) DeactivateComponent(*c);
  CreateAndActivate(s.create, s.activate);
  --activationDepth_;
}

void World::ActivateTrees(GameObject* const* roots, size_t count) {
  ActivationScratch& s = Scratch();
  ++activationDepth_;
  for (size_t i = 0; i < count; ++i) {
    GameObject& root = *roots[i];
    // Wake the whole tree first; its parent (if any) decides whether it runs.
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      t->gameObject().dormant_ = false;
      for (Transform* c : t->Children()) stack.push_back(c);
    }
    Transform* parent = root.transform().Parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    PropagateActive(root, parentActive, s.create, s.activate, s.deactivate);
  }
  CreateAndActivate(s.create, s.activate);
  --activationDepth_;
}

// ---- destruction ------------------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  object.pendingDestroy_ = true;
  for (auto& c : object.components_) c->pendingDestroy_ = true;
  std::vector<Transform*> stack(object.transform().Children().begin(), object.transform().Children().end());
  while (!stack.empty()) {
    GameObject& o = stack.back()->gameObject();
    stack.pop_back();
    o.pendingDestroy_ = true;
    for (auto& c : o.components_) c->pendingDestroy_ = true;
    for (Transform* c : o.transform().Children()) stack.push_back(c);
  }
  pendingDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.pendingDestroy_) return;
  component.pendingDestroy_ = true;
  pendingComponentDestroy_.push_back(&component);
}

void World::DestroyComponentNow(Component& c) {
  if (c.created_) {
    if (c.activated_) {
      c.activated_ = false;
      StopRoutines(c);
      c.OnDeactivate();
    }
    c.OnDestroy();
  }
  StopRoutines(c);
  CancelCalls(c, nullptr);
  std::replace(order_.begin(), order_.end(), &c, static_cast<Component*>(nullptr));
}

void World::DestroyNow(GameObject& object) {
  // Deactivation first (if it was running), then destruction, parent before children.
  if (object.activeInHierarchy_) {
    ActivationScratch& s = Scratch();
    ++activationDepth_;
    object.activeSelf_ = false;
    PropagateActive(object, false, s.create, s.activate, s.deactivate);
    for (Component* c : s.deactivate) DeactivateComponent(*c);
    --activationDepth_;
  }
  std::vector<GameObject*> tree{&object};
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* c : tree[i]->transform().Children()) tree.push_back(&c->gameObject());
  for (GameObject* o : tree)
    for (auto& c : o->components_) {
      if (c->created_) c->OnDestroy();
      StopRoutines(*c);
      CancelCalls(*c, nullptr);
      std::replace(order_.begin(), order_.end(), c.get(), static_cast<Component*>(nullptr));
    }
  if (Transform* p = object.transform().Parent()) p->DetachChild(&object.transform());
  object.transform().parent_ = nullptr;
  // Children last-first, so that each swap-remove below leaves the others' storage indices valid.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    std::erase(roots_, o);
    std::erase(pendingDestroy_, o);
    size_t idx = o->storageIndex_;
    if (idx != objects_.size() - 1) {
      std::swap(objects_[idx], objects_.back());
      objects_[idx]->storageIndex_ = idx;
    }
    objects_.pop_back();
  }
}

void World::FlushDestroyed() {
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    while (!pendingComponentDestroy_.empty()) {
      Component* c = pendingComponentDestroy_.back();
      pendingComponentDestroy_.pop_back();
      GameObject& owner = c->gameObject();
      if (owner.pendingDestroy_) continue;  // goes with its object
      DestroyComponentNow(*c);
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (!pendingDestroy_.empty()) {
      GameObject* o = pendingDestroy_.front();
      // A child whose parent is also going is destroyed with it.
      bool parentGoing = false;
      for (Transform* p = o->transform().Parent(); p; p = p->Parent())
        if (p->gameObject().pendingDestroy_) parentGoing = true;
      if (parentGoing) {
        std::erase(pendingDestroy_, o);
        continue;
      }
      DestroyNow(*o);
    }
  }
}

void World::Compact() {
  if (std::find(order_.begin(), order_.end(), nullptr) != order_.end()) std::erase(order_, nullptr);
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  std::erase_if(calls_, [](const DelayedCall& c) { return !c.live; });
}

// ---- instantiation ----------------------------------------------------------------------------------

namespace {
struct ClonePair {
  const Component* from;
  Component* to;
  const TypeInfo* type;
};

GameObject& CloneTree(World& world, const GameObject& src, CloneContext& ctx, std::vector<ClonePair>& pairs) {
  GameObject& dst = world.CreateDormant(src.name);
  dst.tag = src.tag;
  dst.layer = src.layer;
  dst.SetActive(src.ActiveSelf());
  dst.transform().localPosition = src.transform().localPosition;
  dst.transform().localRotation = src.transform().localRotation;
  dst.transform().localScale = src.transform().localScale;
  ctx.Add(const_cast<GameObject*>(&src), &dst);
  for (auto& c : src.Components()) {
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
    if (!type || !type->makeComponent) {
      LogError("{}: a component of an unregistered type cannot be copied", src.Path());
      continue;
    }
    std::unique_ptr<Component> copy = type->makeComponent();
    Component* raw = copy.get();
    ctx.Add(const_cast<Component*>(c.get()), raw);
    pairs.push_back({c.get(), raw, type});
    dst.Attach(std::move(copy));
  }
  for (Transform* child : src.transform().Children()) {
    GameObject& cc = CloneTree(world, child->gameObject(), ctx, pairs);
    cc.transform().SetParent(&dst.transform(), false);
  }
  return dst;
}
}  // namespace

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  GameObject& root = CloneDormant(original);
  root.name = original.name + "(Clone)";
  // The copy keeps the original's local placement, now relative to its new parent.
  if (parent) root.transform().SetParent(parent, false);
  GameObject* r = &root;
  ActivateTrees(&r, 1);
  return root;
}

GameObject& World::CloneDormant(const GameObject& original) {
  CloneContext ctx;
  std::vector<ClonePair> pairs;
  GameObject& root = CloneTree(*this, original, ctx, pairs);
  std::vector<const FieldInfo*> fields;
  for (const ClonePair& p : pairs) {
    fields.clear();
    p.type->AllFields(fields);
    for (const FieldInfo* f : fields)
      f->codec->Copy(f->address(const_cast<Component*>(p.from)), f->address(p.to), ctx);
  }
  return root;
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
  GameObject& root = CloneDormant(original);
  root.name = original.name + "(Clone)";
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  GameObject* r = &root;
  ActivateTrees(&r, 1);
  return root;
}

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

// ---- the frame --------------------------------------------------------------------------------------

void World::AddSystem(FramePhase phase, FrameSystem* system) { systems_[static_cast<int>(phase)].push_back(system); }

void World::RemoveSystem(FrameSystem* system) {
  for (auto& list : systems_) std::erase(list, system);
}

void World::RunPhase(FramePhase phase) {
  for (FrameSystem* s : systems_[static_cast<int>(phase)]) s->Step(*this, phase);
}

void World::Step(float rawSeconds) {
  MakeCurrent();
  inStep_ = true;
  time_.Advance(rawSeconds);
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::Physics);
  // Components made during this frame's steps begin next frame.
  const size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c && !c->started_ && !c->pendingDestroy_ && c->gameObject().activeInHierarchy_) {
      c->started_ = true;
      c->OnFirstFrame();
    }
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c && c->started_ && !c->pendingDestroy_ && c->gameObject().activeInHierarchy_) c->OnUpdate();
  }
  RunRoutines();
  RunDelayedCalls();
  RunPhase(FramePhase::Animation);
  for (size_t i = 0; i < count; ++i) {
    Component* c = order_[i];
    if (c && c->started_ && !c->pendingDestroy_ && c->gameObject().activeInHierarchy_) c->OnLateUpdate();
  }
  RunPhase(FramePhase::Particles);
  RunPhase(FramePhase::Render);
  FlushDestroyed();
  StepSceneLoads();
  Compact();
  inStep_ = false;
}

// ---- scenes -----------------------------------------------------------------------------------------

void World::UnloadForSingle() {
  std::vector<GameObject*> doomed;
  for (GameObject* r : roots_)
    if (!r->survivesLoads_ && !r->dormant_) doomed.push_back(r);
  for (GameObject* r : doomed) DestroyNow(*r);
  loadedScenes_.clear();
}

bool World::LoadScene(const std::string& name, SceneLoadMode mode) {
  const SceneLoad* load = LoadSceneAsync(name, mode);
  if (!load) return false;
  if (inStep_) {
    // The caller may be one of the objects a single load destroys: finish at this frame's scene-load
    // step, in one go, once every callback of the frame has returned.
    loads_.back()->whole = true;
    return true;
  }
  while (!load->isDone) StepSceneLoads();
  return true;
}

const SceneLoad* World::LoadSceneAsync(const std::string& name, SceneLoadMode mode) {
  int index = sceneSource_ ? sceneSource_->SceneIndex(name) : -1;
  if (index < 0) {
    LogError("no scene named \"{}\"", name);
    return nullptr;
  }
  auto pending = std::make_unique<PendingLoad>();
  pending->load = {name, index, mode, 0, false};
  pending->builder = sceneSource_->BeginScene(name);
  loads_.push_back(std::move(pending));
  return &loads_.back()->load;
}

void World::StepSceneLoads() {
  for (size_t i = 0; i < loads_.size(); ++i) {
    PendingLoad& p = *loads_[i];
    if (p.load.isDone) continue;
    // Eight root objects a frame keeps a loading screen moving without stalling a frame.
    bool built = p.builder->Step(*this, p.load.index, inStep_ && !p.whole ? 8 : INT_MAX);
    p.load.progress = built ? 1.0f : p.builder->Progress();
    if (!built) continue;
    if (p.load.mode == SceneLoadMode::Single) UnloadForSingle();
    std::vector<GameObject*> fresh;
    for (GameObject* r : roots_)
      if (r->dormant_ && r->sceneIndex_ == p.load.index) fresh.push_back(r);
    loadedScenes_.push_back({p.load.index, p.load.name});
    p.builder.reset();
    ActivateTrees(fresh.data(), fresh.size());
    p.load.isDone = true;
    OnSceneLoaded.Raise(p.load.index, p.load.name);
  }
}

void World::AdoptIntoScene(GameObject& root, int sceneIndex) { root.sceneIndex_ = sceneIndex; }

}  // namespace engine
