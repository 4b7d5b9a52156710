#pragma once
// A world runs the frame loop over every loaded scene: it owns the game objects, calls the component
// lifecycle, runs timed routines and delayed calls, and drives the engine's services (input, physics,
// animation, particles, rendering) through FrameSystem hooks in a fixed order:
//
//   input -> physics -> before-first-frame -> every-frame -> routines and delayed calls -> animation
//   -> after-every-frame -> particles -> render -> deferred destruction -> scene loads
//
// One world is current at a time in each context (World::Current(), context.h); the game's class-wide
// accessors look things up in it. Nothing here is thread-safe: everything runs on the main thread
// inside Step.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

struct OperationInfo;

enum class FramePhase { Input, Physics, Animation, Particles, Render, Count };

class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Step(World& world, FramePhase phase) = 0;
};

enum class SceneLoadMode { Single, Additive };

// Builds a scene into a world a little at a time, so a loading screen can show progress.
class SceneBuilder {
 public:
  virtual ~SceneBuilder() = default;
  // Builds up to `budget` root objects; true once everything is built.
  virtual bool Step(World& world, int sceneIndex, int budget) = 0;
  virtual float Progress() const = 0;  // 0..1
};

class SceneSource {
 public:
  virtual ~SceneSource() = default;
  // Index of the scene in the game's scene list, or -1 if there is none of that name.
  virtual int SceneIndex(const std::string& name) const = 0;
  virtual std::string SceneName(int index) const = 0;
  virtual std::unique_ptr<SceneBuilder> BeginScene(const std::string& name) = 0;
};

struct SceneLoad {
  std::string name;
  int index = -1;
  SceneLoadMode mode = SceneLoadMode::Single;
  float progress = 0;
  bool isDone = false;
};

struct LoadedScene {
  int index;
  std::string name;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The current context's world being run, for the game's class-wide accessors; the most recently
  // made one by default.
  static World* Current();
  void MakeCurrent();

  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // ---- objects ------------------------------------------------------------------------------------
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // An object that stays out of the frame loop until ActivateTrees: for building scenes and copies,
  // whose components must all exist (and their references resolve) before any of them is created.
  GameObject& CreateDormant(std::string name);
  // Destroys at the end of the frame: deactivation, then destruction callbacks, children included.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Copies a template (or any object) with its children, components and authored values, remapping
  // references inside the copied tree; the copy is named "<name>(Clone)", created and activated. Given
  // a position and rotation, the copy is placed there in the world; without, it keeps the original's
  // local placement, relative to `parent` if there is one.
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  // The same copy, left dormant and keeping the original's name: for building scenes out of templates.
  GameObject& CloneDormant(const GameObject& original);
  // Keeps the object (a root) when a scene is loaded in single mode.
  void SurviveLoads(GameObject& object);

  // First / all components of type T on objects active in the hierarchy, in creation order.
  template <typename T>
  T* FindFirst() const {
    for (Component* c : order_)
      if (c && !c->pendingDestroy_ && c->gameObject().ActiveInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  template <typename T>
  void FindAll(std::vector<T*>& out) const {
    out.clear();
    for (Component* c : order_)
      if (c && !c->pendingDestroy_ && c->gameObject().ActiveInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  // The root objects of the world (templates excluded), in creation order.
  const std::vector<GameObject*>& Roots() const { return roots_; }
  GameObject* FindObject(const std::string& path) const;

  // ---- the frame ----------------------------------------------------------------------------------
  void AddSystem(FramePhase phase, FrameSystem* system);
  void RemoveSystem(FrameSystem* system);
  // One frame of `rawSeconds` of unscaled time.
  void Step(float rawSeconds);

  // ---- scenes -------------------------------------------------------------------------------------
  void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
  SceneSource* sceneSource() const { return sceneSource_; }
  // Loads at once (false, and an error logged, if there is no such scene). Asked for during a frame, it
  // completes at that frame's scene-load step, so the asking component is not destroyed while it runs.
  bool LoadScene(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
  // Starts loading; the scene builds over the following frames. Null if there is no such scene.
  const SceneLoad* LoadSceneAsync(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
  const std::vector<LoadedScene>& LoadedScenes() const { return loadedScenes_; }
  // Some scene asked for is still being built.
  bool LoadingScenes() const;
  // Told (index, name, mode) when a scene has finished loading: Single when it replaced the scenes
  // before it, Additive when it joined them.
  Event<int, const std::string&, SceneLoadMode> OnSceneLoaded;

  // ---- used by components and the content library -------------------------------------------------
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  void ScheduleCall(Component& target, const OperationInfo& op, float delay, float repeat);
  void CancelCalls(const Component& target, const OperationInfo* op);
  bool HasCall(const Component& target, const OperationInfo* op) const;
  // Brings freshly built dormant trees (scene objects or an instantiated copy) to life in two passes:
  // every component's creation, in tree order, then every activation.
  void ActivateTrees(GameObject* const* roots, size_t count);
  // Puts a built object (and its children) under this world's scene being loaded.
  void AdoptIntoScene(GameObject& root, int sceneIndex);
  int ComponentCount() const { return static_cast<int>(order_.size()); }

 private:
  friend class GameObject;
  struct RoutineEntry;
  struct DelayedCall;
  struct ActivationScratch;

  GameObject& NewObject(std::string name, bool dormant);
  void SetActive(GameObject& object, bool active);
  void PropagateActive(GameObject& object, bool parentActive, std::vector<Component*>& toCreate,
                       std::vector<Component*>& toActivate, std::vector<Component*>& toDeactivate);
  void CreateAndActivate(std::vector<Component*>& toCreate, std::vector<Component*>& toActivate);
  // Each does nothing unless the component's object is (in)active and the component has not yet
  // heard so: a callback may have switched the object since the component was listed.
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void RunPhase(FramePhase phase);
  void RunRoutines();
  void RunDelayedCalls();
  bool WaitOver(const RoutineEntry& e) const;
  // Both end a routine; MarkStopped leaves its frame to the next ReapRoutines, for loops over the list.
  void MarkStopped(RoutineEntry& e);
  void EndRoutine(RoutineEntry& e);
  void FlushDestroyed();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& c);
  void ListCreated(Component& c);
  void CallEach(std::vector<Component*>& list, size_t count, void (Component::*phase)(), bool Component::*stillCalled);
  void Unlist(Component& c);
  void ReapRoutines();
  ActivationScratch& Scratch();
  void StepSceneLoads();
  void UnloadForSingle();
  void Compact();

  Time time_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> order_;  // creation order; null where destroyed until compacted
  // The same order, kept to the components each step phase still has to call: those not yet started,
  // and those with an OnUpdate / OnLateUpdate of their own (null where dropped, until compacted).
  std::vector<Component*> unstarted_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<FrameSystem*> systems_[static_cast<int>(FramePhase::Count)];
  std::vector<RoutineEntry> routines_;
  uint64_t nextRoutineId_ = 1;
  std::vector<uint64_t> runningRoutines_;  // the resume stack: routines now executing
  bool reapPending_ = false;               // some stopped routine's frame is still to be destroyed
  std::vector<DelayedCall> calls_;
  uint64_t nextCallSeq_ = 0;
  SceneSource* sceneSource_ = nullptr;
  struct PendingLoad {
    SceneLoad load;
    std::unique_ptr<SceneBuilder> builder;
    bool whole = false;  // built in one go rather than a few objects a frame
  };
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::vector<LoadedScene> loadedScenes_;
  bool inStep_ = false;
  // Scratch lists reused between activations, so activating pooled objects allocates nothing. One set
  // per nesting depth: an activation handler may activate other objects.
  struct ActivationScratch {
    std::vector<Component*> create, activate, deactivate;
  };
  std::vector<std::unique_ptr<ActivationScratch>> scratch_;
  int activationDepth_ = 0;
};

}  // namespace engine
