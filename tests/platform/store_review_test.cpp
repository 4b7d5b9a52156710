// The store's rating rules: when a request is allowed, what each answer changes, and that the state
// outlives the facility in its file, a damaged file reading as a fresh install.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform_test_support.h"

namespace {

using platform::ReviewAnswer;

constexpr double kDay = 24 * 3600.0;

// Gives each test services with a clock moved by hand, so days pass at once. `review` refers into
// `t` and so must be declared after it.
class StoreReview : public ::testing::Test {
 protected:
  platform::TestServices t = platform::MakeTestServices();
  platform::LocalStoreReview& review = *t.storeReview;

  // The launches and days the default rules ask for before a first request.
  void Ripen() {
    for (int i = 0; i < 3; ++i) review.CountLaunch();
    // One second past the two days, so the outcome does not hang on how the exact limit is
    // treated.
    t.clock->Advance(2 * kDay + 1);
  }
};

TEST_F(StoreReview, ARequestWaitsForEnoughLaunchesAndDaysAndIsRefusedWhileDisabled) {
  struct Case {
    const char* name;
    int launches;
    double days;
    bool disabled;
    bool allowed;
  };
  const Case cases[] = {{"fresh install", 1, 0, false, false},
                        {"launched enough, too soon", 3, 1, false, false},
                        {"old enough, too few launches", 2, 3, false, false},
                        {"both", 3, 2.01, false, true},
                        {"both, but requests disabled", 3, 3, true, false}};
  // Every case builds its own services. Launches and requests counted for one case would otherwise
  // ripen or use up the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::TestServices fresh = platform::MakeTestServices();
    platform::LocalStoreReview& r = *fresh.storeReview;
    for (int i = 0; i < c.launches; ++i) r.CountLaunch();
    // 2.01 days are 173664 s, a little over the 172800 s of two days, while one day falls short of
    // them.
    fresh.clock->Advance(c.days * kDay);
    if (c.disabled) r.SetRequestsEnabled(false);
    EXPECT_EQ(r.CanRequest(), c.allowed);
    EXPECT_EQ(r.RequestReview(), c.allowed);
    // A refused request must leave no dialog behind, so all three answers have to agree.
    EXPECT_EQ(r.TakePendingDialog().has_value(), c.allowed);
  }
}

TEST_F(StoreReview, EachAnswerChangesWhenTheNextRequestMayCome) {
  struct Case {
    ReviewAnswer answer;
    bool allowedAtOnce, allowedInFourDays;
    std::vector<std::string> opened;
  };
  // All cases start ripe, so a refusal comes from the answer alone. Rate and Refuse still block
  // four days later, Postpone blocks at first but no longer after four days, and Feedback blocks
  // at neither time.
  const Case cases[] = {{ReviewAnswer::Rate, false, false, {"market://details?id=com.skelvane.game"}},
                        {ReviewAnswer::Refuse, false, false, {}},
                        {ReviewAnswer::Postpone, false, true, {}},
                        {ReviewAnswer::Feedback, true, true, {"mailto:feedback@skelvane.invalid"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform::TestServices fresh = platform::MakeTestServices();
    platform::LocalStoreReview& r = *fresh.storeReview;
    for (int i = 0; i < 3; ++i) r.CountLaunch();
    fresh.clock->Advance(3 * kDay);
    std::vector<ReviewAnswer> told;
    // Kept in a variable so that the subscription is still held when the answer is given.
    auto listening = r.Answered().Listen([&](ReviewAnswer a) { told.push_back(a); });
    ASSERT_TRUE(r.RequestReview());
    r.Answer(c.answer);
    EXPECT_EQ(told, std::vector<ReviewAnswer>{c.answer});
    EXPECT_EQ(r.CanRequest(), c.allowedAtOnce);
    fresh.clock->Advance(4 * kDay);
    EXPECT_EQ(r.CanRequest(), c.allowedInFourDays);
    // The whole list is compared, so Refuse and Postpone are also shown to open no link.
    EXPECT_EQ(fresh.links->Opened(), c.opened);
  }
}

TEST_F(StoreReview, AtMostThreeRequestsAYearAndTheDialogCarriesItsDefaults) {
  Ripen();
  for (int i = 0; i < 3; ++i) {
    // Empty texts are passed on purpose: the dialog must then come with the default title.
    ASSERT_TRUE(review.RequestReview({"", ""})) << i;
    const auto dialog = review.TakePendingDialog();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, platform::ReviewDialogContent{}.title);
    EXPECT_FALSE(review.TakePendingDialog().has_value());  // taken once
  }
  EXPECT_FALSE(review.RequestReview());
  // 366 days is more than any year, leap years included. The clock did not move between the three
  // requests, so they all leave the year together.
  t.clock->Advance(366 * kDay);
  EXPECT_TRUE(review.RequestReview());
}

TEST_F(StoreReview, TheRulesStateOutlivesTheFacilityInItsFileAndADamagedFileStartsOver) {
  platform_test::TempFolder folder;
  const std::filesystem::path file = folder / "store_review.json";
  {
    platform::LocalStoreReview first(file, *t.clock, *t.links);
    for (int i = 0; i < 3; ++i) first.CountLaunch();
    t.clock->Advance(3 * kDay);
    ASSERT_TRUE(first.CanRequest());
    // The request and its refusal happen inside this scope, and the next facility has only the
    // file to learn of them from.
    first.RequestReview();
    first.Answer(ReviewAnswer::Refuse);
  }
  EXPECT_FALSE(platform::LocalStoreReview(file, *t.clock, *t.links).CanRequest());
  // Replaces the saved state with JSON cut off in the middle of a key, as an interrupted write
  // could leave it.
  std::ofstream(file) << "{\"launches\": 3, \"done";
  platform::LocalStoreReview damaged(file, *t.clock, *t.links);
  EXPECT_FALSE(damaged.CanRequest());  // a fresh install: too few launches
  // Launches and days are counted again from nothing, which shows that the damaged file left
  // neither the old refusal nor a lasting block.
  for (int i = 0; i < 3; ++i) damaged.CountLaunch();
  t.clock->Advance(3 * kDay);
  EXPECT_TRUE(damaged.CanRequest());
}

}  // namespace
