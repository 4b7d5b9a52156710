/*
 * Applies the launch-time settings of the device, the store review and the game services, in one
 * call.
 */
#include "game/ui/menus/application_start.h"

#include "engine/core/log.h"
#include "platform/services.h"

namespace game {
void ApplicationStart::OnRuntimeMethodLoad(platform::Services& services) {
  engine::Log("screenSleepTimeout = NeverSleep");
  services.device->SetScreenSleepTimeout(platform::kScreenNeverSleeps);
  services.storeReview->CountLaunch();
  // Both listeners are attached before Initialize, so an answer arriving during that call is still
  // logged; the members keep the subscriptions beyond this method.
  loginSucceeded_ = services.gameServices->LoginSucceeded().Listen([] { engine::Log("GameServices UserLoginSucceeded"); });
  loginFailed_ = services.gameServices->LoginFailed().Listen([] { engine::Log("GameServices UserLoginFailed"); });
  services.gameServices->Initialize();
}

}  // namespace game
