// The main of every test executable: each test runs in a fresh context of its own, so no test sees
// another's class-wide state and the order they run in does not matter. Outside the tests (a suite's
// set-up, the program's exit) the program's own context is current; it is kept to the end, because
// what a suite loads once may be destroyed only at exit.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/context.h"

namespace {

class ContextPerTest : public ::testing::EmptyTestEventListener {
 public:
  explicit ContextPerTest(engine::Context& program) : program_(program) {}

  void OnTestStart(const ::testing::TestInfo&) override {
    test_ = std::make_unique<engine::Context>();
    test_->MakeCurrent();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    test_.reset();
    program_.MakeCurrent();
  }

 private:
  engine::Context& program_;
  std::unique_ptr<engine::Context> test_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto* program = new engine::Context();  // never destroyed: see above
  program->MakeCurrent();
  ::testing::UnitTest::GetInstance()->listeners().Append(new ContextPerTest(*program));
  return RUN_ALL_TESTS();
}
