#pragma once
// On a character's animated child: the attack and rise animations call EventMeleeOneHanded and
// EventResurection at the moment of the blow and at the end of the rise, and each passes the call on
// to its callback list. Guards keep the lists authored on them. Invaders replace each list with one
// call of their own when they are created; that call is held as code rather than as a list entry by
// name, because invoking a list entry copies its operation's name, and a battle of hundreds of
// invaders striking every second must not allocate for each blow.
#include <functional>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"

namespace game {

class CharactersAnimationEvents : public engine::Component {
 public:
  engine::CallbackList OnEventMeleeOneHanded;
  engine::CallbackList OnEventResurection;

  void EventMeleeOneHanded() {
    OnEventMeleeOneHanded.Invoke();
    if (meleeOneHanded_) meleeOneHanded_();
  }
  void EventResurection() {
    OnEventResurection.Invoke();
    if (resurection_) resurection_();
  }
  // Empties both lists and puts these calls in their place.
  void ReplaceLists(std::function<void()> meleeOneHanded, std::function<void()> resurection) {
    OnEventMeleeOneHanded.Clear();
    OnEventResurection.Clear();
    meleeOneHanded_ = std::move(meleeOneHanded);
    resurection_ = std::move(resurection);
  }

 private:
  std::function<void()> meleeOneHanded_;
  std::function<void()> resurection_;
};

}  // namespace game
