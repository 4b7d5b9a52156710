/*
 * Pins down what a notifier does when its subscriber list changes while a value is being
 * delivered. Handlers append to one list of calls, whose exact order is the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/notification.h"

namespace {

TEST(Notification, DeliversInSubscriptionOrderAndCopesWithChangesDuringDelivery) {
  platform::Notifier<int> notifier;
  platform::NotificationSource<int>& source = notifier;
  std::vector<std::string> calls;
  platform::NotificationToken second = 0, late = 0;
  source.Subscribe([&](int v) {
    calls.push_back("first " + std::to_string(v));
    source.Unsubscribe(second);  // removed before its turn in this very delivery
    // Zero marks that the late handler has not been added yet, so it is subscribed once.
    if (!late) late = source.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = source.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
  platform::NotificationToken self = 0;
  self = source.Subscribe([&](int v) {
    calls.push_back("self " + std::to_string(v));
    source.Unsubscribe(self);
  });

  notifier.Notify(1);
  notifier.Notify(2);
  // During 1, "second" is removed before its turn and "late" has to wait for the next value;
  // "self" hears 1 and then leaves. That leaves "first" and "late" for 2.
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "self 1", "first 2", "late 2"}));
  EXPECT_EQ(source.SubscriberCount(), 2u);
}

}  // namespace
