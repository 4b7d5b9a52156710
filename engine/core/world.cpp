/*
 * Runs a frame over a set of game objects and takes their components through creation, activation,
 * first frame, updates and destruction. Turning objects on or off happens in two stages:
 * PropagateActive flips flags and fills scratch lists, then callbacks run from those lists.
 * Destroy requests are marked and queued, and Step carries them out after rendering. Destroyed
 * components leave null slots in the call lists until Compact, so index loops stay valid while
 * callbacks change the world. Copies are built dormant, have their fields filled in, and are then
 * woken through ActivateTrees.
 */
#include "engine/core/world.h"

#include "engine/core/context.h"

#include <algorithm>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/world_timed_entries.h"

namespace engine {

namespace {
// Returned by reference, so callers both read the slot and assign to it.
World*& CurrentWorld() {
  static InContext<World*> w{nullptr};
  return w();
}
}  // namespace

World::World() {
  CurrentWorld() = this;
  routines_.reserve(64);
  calls_.reserve(64);
}

// DestroyNow removes the root from roots_, which is what ends the loop; a root created by a
// destruction callback is picked up by it as well.
World::~World() {
  // Everything goes with the world: components are told of their destruction, routines end.
  for (auto& l : loads_) l->builder.reset();
  while (!roots_.empty()) DestroyNow(*roots_.back());
  // Frames that were stopped but not yet reaped still hold their handles here and are destroyed
  // while this world is still allocated.
  for (auto& e : routines_)
    if (e.handle) e.handle.destroy();
  routines_.clear();
  // Destroying an older world must not clear the slot when a newer one has taken it.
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
  // Must match the object's position in objects_, because DestroyNow uses it to remove the object
  // without a search.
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
  // Passing false keeps the local placement, so the object takes its place relative to the parent
  // rather than holding its world position.
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

GameObject& World::CreateDormant(std::string name) { return NewObject(std::move(name), true); }

void World::SurviveLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->transform().Parent()) root = &root->transform().Parent()->gameObject();
  // The flag goes on the topmost parent, whichever object of the tree was passed in.
  root->survivesLoads_ = true;
}

GameObject* World::FindObject(const std::string& path) const {
  // For "Gate/Door" the slash is at 4: roots named "Gate" are tried and "Door" is looked up below
  // them. If one such root lacks the child, the next root of that name is tried. Inactive objects
  // are found too.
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
  // Sets are held by pointer, so growing scratch_ in a nested activation does not move the lists
  // an outer one is still reading. Callers must raise activationDepth_ before running callbacks,
  // or a nested call would clear their lists.
  if (activationDepth_ >= static_cast<int>(scratch_.size())) scratch_.push_back(std::make_unique<ActivationScratch>());
  ActivationScratch& s = *scratch_[static_cast<size_t>(activationDepth_)];
  s.create.clear();
  s.activate.clear();
  s.deactivate.clear();
  return s;
}

// Collects without calling any callback, so the tree cannot change during the walk. Components are
// listed parent before children.
void World::PropagateActive(GameObject& object, bool parentActive, std::vector<Component*>& toCreate,
                            std::vector<Component*>& toActivate, std::vector<Component*>& toDeactivate) {
  bool now = object.activeSelf_ && parentActive && !object.dormant_ && !object.pendingDestroy_;
  // An unchanged state ends the walk for the whole subtree: a child switched off by its own flag
  // stays off when its parent wakes, and so does everything below it.
  if (now == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = now;
  for (auto& c : object.components_) {
    if (now) {
      if (!c->created_) toCreate.push_back(c.get());
      toActivate.push_back(c.get());
    } else if (c->activated_) {
      // Components that were never told of an activation are not told of a deactivation either.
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
    // Set before the callback, so that a nested activation of the same object from OnCreate does
    // not create the component twice. Listing it first also lets FindFirst find it from inside
    // OnCreate.
    c->created_ = true;
    ListCreated(*c);
    c->OnCreate();
  }
  // A separate pass, so the OnCreate calls of this batch come before its OnActivate calls.
  // Handlers may have changed things since, hence the checks in ActivateComponent.
  for (Component* c : toActivate) ActivateComponent(*c);
}

void World::ActivateComponent(Component& c) {
  if (!c.created_ || c.activated_ || c.pendingDestroy_ || !c.gameObject().activeInHierarchy_) return;
  c.activated_ = true;
  c.OnActivate();
}

void World::DeactivateComponent(Component& c) {
  // If an earlier handler switched the object back on, the component keeps running and hears
  // nothing.
  if (!c.activated_ || c.gameObject().activeInHierarchy_) return;
  c.activated_ = false;
  StopRoutines(c);
  c.OnDeactivate();
}

void World::SetActive(GameObject& object, bool) {
  // A dormant object has no callbacks to make yet; its own flag takes effect when ActivateTrees
  // wakes it.
  if (object.dormant_) return;
  // The new state is read from activeSelf_, which must be set before this call.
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
  // Runs after all the roots are collected: for trees A and B the order is create A, create B,
  // activate A, activate B.
  CreateAndActivate(s.create, s.activate);
  --activationDepth_;
}

// ---- destruction ------------------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
  if (object.pendingDestroy_) return;
  // The whole tree is marked at once, although it is freed later, so lookups and frame callbacks
  // skip it from now on.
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
  // Descendants are not queued, since DestroyNow takes them along with this object.
  pendingDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (component.pendingDestroy_) return;
  component.pendingDestroy_ = true;
  pendingComponentDestroy_.push_back(&component);
}

// Leaves the component allocated; the caller frees it afterwards. One that was never created gets
// no callbacks.
void World::DestroyComponentNow(Component& c) {
  if (c.created_) {
    if (c.activated_) {
      c.activated_ = false;
      StopRoutines(c);
      c.OnDeactivate();
    }
    c.OnDestroy();
  }
  // Repeated because the callbacks above may have started routines, and because an inactive
  // component skipped the first stop.
  StopRoutines(c);
  CancelCalls(c, nullptr);
  Unlist(c);
}

void World::ListCreated(Component& c) {
  order_.push_back(&c);
  unstarted_.push_back(&c);
  if (c.updates_) updaters_.push_back(&c);
  if (c.lateUpdates_) lateUpdaters_.push_back(&c);
}

// Slots are nulled rather than erased, since Step may be looping over these lists by index and
// erasing would shift later entries. Without this, the lists would point at a freed component.
void World::Unlist(Component& c) {
  if (!c.created_) return;
  const auto drop = [&c](std::vector<Component*>& list) {
    std::replace(list.begin(), list.end(), &c, static_cast<Component*>(nullptr));
  };
  drop(order_);
  // Step already nulled the slot of a started component, so the search can be skipped.
  if (!c.started_) drop(unstarted_);
  drop(updaters_);
  drop(lateUpdaters_);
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
  // Indexed because tree grows as it is read. With children A and B under R, and C under A, the
  // order becomes R, A, B, C, and the objects are freed in reverse.
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* c : tree[i]->transform().Children()) tree.push_back(&c->gameObject());
  for (GameObject* o : tree)
    for (auto& c : o->components_) {
      if (c->created_) c->OnDestroy();
      StopRoutines(*c);
      CancelCalls(*c, nullptr);
      Unlist(*c);
    }
  if (Transform* p = object.transform().Parent()) p->DetachChild(&object.transform());
  object.transform().parent_ = nullptr;
  // Children last-first, so that each swap-remove below leaves the others' storage indices valid.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    std::erase(roots_, o);
    // Removes queued descendants as well, so FlushDestroyed does not meet a freed object, and
    // removes the object itself, which lets that loop move on.
    std::erase(pendingDestroy_, o);
    size_t idx = o->storageIndex_;
    // With five objects and idx 1, the last one moves from slot 4 to slot 1 and records its new
    // index; the pop then frees the object now in slot 4.
    if (idx != objects_.size() - 1) {
      std::swap(objects_[idx], objects_.back());
      objects_[idx]->storageIndex_ = idx;
    }
    objects_.pop_back();
  }
}

void World::FlushDestroyed() {
  // Callbacks may queue further destruction, so this repeats until both lists are empty.
  // Components are drained before each object, so a queued component is handled while its owner
  // still exists.
  while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
    while (!pendingComponentDestroy_.empty()) {
      Component* c = pendingComponentDestroy_.back();
      pendingComponentDestroy_.pop_back();
      GameObject& owner = c->gameObject();
      if (owner.pendingDestroy_) continue;  // goes with its object
      DestroyComponentNow(*c);
      // This frees the component, so its callbacks and unlisting must come first.
      std::erase_if(owner.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (!pendingDestroy_.empty()) {
      GameObject* o = pendingDestroy_.front();
      // A child whose parent is also going is destroyed with it.
      bool parentGoing = false;
      for (Transform* p = o->transform().Parent(); p; p = p->Parent())
        if (p->gameObject().pendingDestroy_) parentGoing = true;
      if (parentGoing) {
        // Dropping the entry loses nothing: the marked ancestor, or one above it, is itself
        // queued.
        std::erase(pendingDestroy_, o);
        continue;
      }
      DestroyNow(*o);
    }
  }
}

// Must not run inside a loop over these lists, as it shifts their entries; Step calls it last.
void World::Compact() {
  for (auto* list : {&order_, &unstarted_, &updaters_, &lateUpdaters_})
    if (std::find(list->begin(), list->end(), nullptr) != list->end()) std::erase(*list, nullptr);
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.handle; });
  std::erase_if(calls_, [](const DelayedCall& c) { return !c.live; });
}

// ---- instantiation ----------------------------------------------------------------------------------

namespace {
// One copied component and its source, kept until the whole tree exists and the fields can be
// copied.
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
  // Records which copy stands for which original, so references within the tree can be remapped
  // later.
  ctx.Add(const_cast<GameObject*>(&src), &dst);
  for (auto& c : src.Components()) {
    const TypeInfo* type = TypeRegistry::Global().TypeOf(*c);
    // The copy goes on without such a component, which then has no counterpart in ctx.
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
    // The local placement was copied above, so it must be kept as it is when the child is
    // attached.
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
  // Parenting is done while the copy is still dormant, so OnCreate already sees the final parent.
  GameObject* r = &root;
  ActivateTrees(&r, 1);
  return root;
}

GameObject& World::CloneDormant(const GameObject& original) {
  CloneContext ctx;
  std::vector<ClonePair> pairs;
  GameObject& root = CloneTree(*this, original, ctx, pairs);
  std::vector<const FieldInfo*> fields;
  // Fields are copied after the whole tree is built. A root component may refer to one in a child,
  // and that child's copy has to be in ctx by then.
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
  // Set after parenting, because SetParent with false would keep the local values and shift the
  // world position. Under an unrotated, unscaled parent at x = 10, a position of x = 12 ends up as
  // local x = 2.
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  GameObject* r = &root;
  ActivateTrees(&r, 1);
  return root;
}
// ---- the frame --------------------------------------------------------------------------------------

void World::AddSystem(FramePhase phase, FrameSystem* system) { systems_[static_cast<int>(phase)].push_back(system); }

// A system can be registered for several phases and is dropped from all of them. The world holds
// plain pointers, so a system must be removed before it is destroyed.
void World::RemoveSystem(FrameSystem* system) {
  for (auto& list : systems_) std::erase(list, system);
}

void World::RunPhase(FramePhase phase) {
  // The list is iterated directly, so a system must not add or remove systems of the running phase
  // from its Step.
  for (FrameSystem* s : systems_[static_cast<int>(phase)]) s->Step(*this, phase);
}

void World::CallEach(std::vector<Component*>& list, size_t count, void (Component::*phase)(),
                     bool Component::*stillCalled) {
  // Indexing with a count fixed beforehand stays valid when a callback appends to the list, and
  // leaves the newcomers for the next frame.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || c->pendingDestroy_ || !c->gameObject().activeInHierarchy_) continue;
    (c->*phase)();
    // Reaching the base body once says the type has nothing to do in this phase, ever.
    if (list[i] == c && !(c->*stillCalled)) list[i] = nullptr;
  }
}

void World::Step(float rawSeconds) {
  // Lookups through World::Current() during the frame, including the clocks read by timed waits,
  // must reach this world.
  MakeCurrent();
  inStep_ = true;
  time_.Advance(rawSeconds);
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::Physics);
  // Components made during this frame's steps begin next frame.
  const size_t starting = unstarted_.size();
  const size_t updating = updaters_.size();
  const size_t lateUpdating = lateUpdaters_.size();
  for (size_t i = 0; i < starting; ++i) {
    Component* c = unstarted_[i];
    // A component on an inactive object keeps its slot and is tried again next frame.
    if (c && !c->pendingDestroy_ && c->gameObject().activeInHierarchy_) {
      c->started_ = true;
      // Cleared before the callback, because Unlist does not search this list for a component
      // marked as started.
      unstarted_[i] = nullptr;
      c->OnFirstFrame();
    }
  }
  CallEach(updaters_, updating, &Component::OnUpdate, &Component::updates_);
  RunRoutines();
  RunDelayedCalls();
  RunPhase(FramePhase::Animation);
  CallEach(lateUpdaters_, lateUpdating, &Component::OnLateUpdate, &Component::lateUpdates_);
  RunPhase(FramePhase::Particles);
  RunPhase(FramePhase::Render);
  // Objects destroyed during the frame exist up to this point, so pointers to them held by earlier
  // phases remain valid.
  FlushDestroyed();
  StepSceneLoads();
  // Last, so it also sweeps up the slots nulled by the destruction and scene-load steps.
  Compact();
  inStep_ = false;
}

}  // namespace engine
