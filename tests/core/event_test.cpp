// Events: subscribers are told in the order they subscribed; changes made while an event is being
// raised take effect as documented.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event.h"

using engine::Event;
using engine::EventToken;
using Lines = std::vector<std::string>;

TEST(Events, TellSubscribersInTheOrderTheySubscribed) {
  Event<int> e;
  Lines heard;
  e.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
  // Only this token is kept, because only this subscriber is taken out again. Its removal must
  // leave the order of the others as it was.
  EventToken b = e.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
  e.Subscribe([&](int v) { heard.push_back("c" + std::to_string(v)); });
  e.Raise(1);
  e.Unsubscribe(b);
  e.Raise(2);
  EXPECT_EQ(heard, (Lines{"a1", "b1", "c1", "a2", "c2"}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Events, ASubscriberRemovedDuringARaiseIsNotCalledAfterwardsInIt) {
  Event<> e;
  Lines heard;
  // Both tokens are declared before the subscriptions so that the first callback can capture them
  // by reference. They have their real values by the time Raise runs it.
  EventToken self = 0, later = 0;
  self = e.Subscribe([&] {
    heard.push_back("self");
    e.Unsubscribe(self);  // removing itself while running
    e.Unsubscribe(later);
  });
  e.Subscribe([&] { heard.push_back("middle"); });
  later = e.Subscribe([&] { heard.push_back("later"); });
  e.Raise();
  e.Raise();
  // In the first raise "later" is removed before its turn, while "middle" is still told. The
  // second raise finds only "middle".
  EXPECT_EQ(heard, (Lines{"self", "middle", "middle"}));
  EXPECT_EQ(e.Count(), 1u);
}

TEST(Events, ASubscriptionMadeDuringARaiseIsCalledFromTheNextRaise) {
  Event<> e;
  Lines heard;
  // Keeps the callback from adding one more subscriber on each raise.
  bool added = false;
  e.Subscribe([&] {
    heard.push_back("first");
    if (added) return;
    added = true;
    e.Subscribe([&] { heard.push_back("new"); });
  });
  e.Raise();
  EXPECT_EQ(heard, Lines{"first"});
  e.Raise();
  EXPECT_EQ(heard, (Lines{"first", "first", "new"}));
}

TEST(Events, ClearingDuringARaiseStopsTheRestOfIt) {
  Event<> e;
  Lines heard;
  e.Subscribe([&] {
    heard.push_back("first");
    e.Clear();
  });
  e.Subscribe([&] { heard.push_back("second"); });
  e.Raise();
  e.Raise();
  // The second raise finds no subscribers, so "first" is heard just once.
  EXPECT_EQ(heard, Lines{"first"});
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Subscriptions, EndWithTheirOwnerWhetherDestroyedResetOrAssignedOver) {
  Event<> e;
  Lines heard;
  {
    engine::Subscription scoped = e.Listen([&] { heard.push_back("scoped"); });
    e.Raise();
  }
  engine::Subscription kept = e.Listen([&] { heard.push_back("first"); });
  // Listen runs before the assignment, so both subscriptions exist for a moment; the assignment
  // then ends the old one.
  kept = e.Listen([&] { heard.push_back("second"); });  // the first ends here
  e.Raise();
  engine::Subscription moved = std::move(kept);
  // The moved-from subscription no longer owns anything, so its end cannot cut off the one that
  // took over.
  EXPECT_FALSE(kept.Active());
  EXPECT_TRUE(moved.Active());
  e.Raise();
  moved.Reset();
  e.Raise();
  // "second" is heard once before the move and once after it, and the raise after Reset reaches
  // nobody.
  EXPECT_EQ(heard, (Lines{"scoped", "second", "second"}));
  EXPECT_EQ(e.Count(), 0u);
}

TEST(Subscriptions, OutlivingTheirEventIsHarmless) {
  // Declared outside the block so that the event is destroyed first.
  engine::Subscription orphan;
  {
    Event<int> e;
    orphan = e.Listen([](int) {});
    EXPECT_TRUE(orphan.Active());
  }
  EXPECT_FALSE(orphan.Active());
  orphan.Reset();  // touches nothing of the event that went
}

TEST(Subscriptions, OneEndingItselfDuringARaiseIsNotCalledAgain) {
  Event<> e;
  int calls = 0;
  // Declared on its own before Listen, since the callback has to refer to the subscription that
  // holds it.
  engine::Subscription once;
  once = e.Listen([&] {
    ++calls;
    once.Reset();
  });
  e.Raise();
  e.Raise();
  EXPECT_EQ(calls, 1);
}
