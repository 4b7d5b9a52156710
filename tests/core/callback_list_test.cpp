// Callback lists whose callbacks rewrite the very list being invoked: every component of the target
// still hears the entry that was running, with its argument, and entries added meanwhile run too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::TakeJournal;
using Lines = std::vector<std::string>;

namespace {

// Its operation's name and argument are longer than any string kept inline, so a list that
// reallocates under a running call would leave both dangling.
struct Rewriter : Component {
  CallbackList* list = nullptr;
  std::string label;
  void RewriteTheListBeingInvoked(std::string word) {
    coretest::Journal().push_back(label + ":" + word);
    if (!list) return;
    // Replaces the running entry and grows the list well past its storage; the second entry is the
    // next one the invocation reads.
    list->Clear();
    for (int i = 0; i < 8; ++i) list->Add(gameObject(), "PingWithAnOperationNameLongerThanInline");
    list->Entries().resize(2);
  }
  void Ping() { coretest::Journal().push_back(label + ".ping"); }
};

void RegisterRewriter() {
  static const bool registered = [] {
    TypeRegistry::Global()
        .Component<Rewriter>("Rewriter")
        .Operation("RewriteTheListBeingInvoked", &Rewriter::RewriteTheListBeingInvoked)
        .Operation("PingWithAnOperationNameLongerThanInline", &Rewriter::Ping);
    return true;
  }();
  (void)registered;
}

}  // namespace

TEST(CallbackLists, ACallbackRewritingItsOwnListLeavesTheRunningEntryWhole) {
  RegisterRewriter();
  World world;
  GameObject& target = world.CreateObject("Target");
  CallbackList list;
  Rewriter& first = target.AddComponent<Rewriter>();
  Rewriter& second = target.AddComponent<Rewriter>();
  first.list = &list;
  first.label = "first";
  second.label = "second";
  const std::string word = "an argument far too long to be kept inside the string itself";
  list.Add(target, "RewriteTheListBeingInvoked", word);
  TakeJournal();
  list.Invoke();
  EXPECT_EQ(TakeJournal(), (Lines{"first:" + word, "second:" + word, "first.ping", "second.ping"}));
}
