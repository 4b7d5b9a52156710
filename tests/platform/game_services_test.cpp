/*
 * Checks sign-in and score keeping of the local game services client. Initialize only starts a
 * sign-in, and Tick brings it to success or failure, which the fixture records as words in a
 * shared list. Reported scores go to a leaderboard file in the test's own folder, stamped from a
 * clock that the test moves by hand. A second client made in the same test opens the same file,
 * which is how persistence is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/application.h"
#include "platform/device/clock.h"
#include "platform/dialogs/toast_service.h"
#include "platform/game_services/local_game_services_client.h"
#include "platform/sqlite/damaged_store_handler.h"
#include "platform_test_support.h"

using platform::LocalGameServicesClient;
using platform::NetworkReachability;

namespace {

class GameServices : public ::testing::Test {
 protected:
  // The client sees later changes to the fixture's clock and application, so it must not outlive
  // them. The login handlers also write into the fixture.
  std::unique_ptr<LocalGameServicesClient> Make(double loginSeconds = 0) {
    auto client = std::make_unique<LocalGameServicesClient>(
        std::make_unique<platform::LocalLeaderboard>(folder / "leaderboard.sqlite", damaged), application, clock,
        loginSeconds);
    client->LoginSucceeded().Subscribe([this] { logins.push_back("succeeded"); });
    client->LoginFailed().Subscribe([this] { logins.push_back("failed"); });
    return client;
  }

  platform_test::LogCapture log;
  platform_test::TempFolder folder;
  platform::ManualClock clock{platform::ParseUtcTime("2024-05-01T12:00:00Z").Value()};
  platform::ToastQueue toasts;
  // Built from the clock and the toasts, so it has to be declared after both: members are
  // initialized in declaration order.
  platform::DamagedStoreHandler damaged{clock, toasts, {}};
  platform::LocalApplication application{"com.skelvane.test", /*offline=*/false};
  std::vector<std::string> logins;
};

TEST_F(GameServices, SignInIsAnsweredOnALaterTickAndFailsOffline) {
  auto client = Make(/*loginSeconds=*/0.5);
  client->Initialize();
  EXPECT_TRUE(logins.empty());
  client->Tick(0.4);
  EXPECT_FALSE(client->IsInitialized());
  // 0.4 + 0.2 = 0.6 seconds have now passed, beyond the 0.5 second login time.
  client->Tick(0.2);
  EXPECT_TRUE(client->IsInitialized());
  client->Initialize();  // already signed in: nothing more
  client->Tick(1);
  EXPECT_EQ(logins, std::vector<std::string>{"succeeded"});

  client->SignOut();
  EXPECT_FALSE(client->IsInitialized());
  application.SetInternetReachability(NetworkReachability::NotReachable);
  // Signing out lets Initialize start a new attempt, which fails because the network is now
  // unreachable. The sign-out itself adds nothing to the list.
  client->Initialize();
  client->Tick(1);
  EXPECT_FALSE(client->IsInitialized());
  EXPECT_EQ(logins, (std::vector<std::string>{"succeeded", "failed"}));
}

TEST_F(GameServices, ScoresAreKeptWithTheirDateOnlyWhileSignedIn) {
  {
    auto client = Make();
    client->ReportScore("Global", 999);  // not signed in: dropped
    client->Initialize();
    client->Tick(0.016);
    client->ReportScore("Global", 1200);
    clock.Advance(3600);
    client->ReportScore("Global", 5300);
    client->ReportScore("Global", 1200);
    client->ReportScore("Weekly", 7);
    client->ShowLeaderboardUI();
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Log, "1. 5300 (2024-05-01T13:00:00.000Z)"));
  }
  // The first client was destroyed at the end of the block, so these scores come from the file.
  // Reading them needs no sign-in.
  auto reopened = Make();
  auto top = reopened->Leaderboard().Top("Global", 10);
  // The board holds 5300, then 1200 from 12:00 and 1200 from 13:00. Equal scores are kept as
  // separate entries, and the 999 is absent.
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].score, 5300);
  EXPECT_EQ(top[0].reportedAt, "2024-05-01T13:00:00.000Z");
  EXPECT_EQ(top[1].score, 1200);
  EXPECT_EQ(top[1].reportedAt, "2024-05-01T12:00:00.000Z") << "equal scores: the earliest first";
  EXPECT_EQ(reopened->Leaderboard().Top("Global", 1).size(), 1u);
  EXPECT_EQ(reopened->Leaderboard().Names(), (std::vector<std::string>{"Global", "Weekly"}));
}

}  // namespace
