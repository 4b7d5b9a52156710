// Keyed curves as content authors them: a constant, a range (which reads its upper bound) and keys with
// smooth, linear or constant interpolation.
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/field_codecs.h"
#include "engine/math/curve.h"

using namespace engine;

namespace {

// Curves hold no references, so nothing is ever resolved.
class NoReferences : public LoadContext {
 public:
  Object* ResolveReference(const std::string&, std::string& reason) override {
    reason = "no references here";
    return nullptr;
  }
  void Defer(std::function<void()> fixup) override { fixup(); }
};

Curve Authored(const char* text) {
  NoReferences ctx;
  Curve c;
  CodecFor<Curve>().Load(nlohmann::json::parse(text), &c, ctx);
  return c;
}

}  // namespace

TEST(Curves, ANumberOrARangeReadsAsOneValueAtEveryTime) {
  struct Case {
    const char* text;
    float value;
  };
  for (const Case& c : {Case{"3", 3}, Case{"[1, 4]", 4}, Case{R"({"min": 1, "max": 6})", 6}}) {
    Curve curve = Authored(c.text);
    for (float t : {-1.0f, 0.0f, 0.5f, 100.0f}) EXPECT_EQ(curve.Evaluate(t), c.value) << c.text << " at " << t;
  }
}

TEST(Curves, LinearKeysInterpolateStraightAndHoldTheirEnds) {
  Curve c = Authored(R"({"keys": [[0, 0], [2, 10]], "mode": "linear"})");
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.5f);
  EXPECT_EQ(c.Evaluate(-1), 0);
  EXPECT_EQ(c.Evaluate(3), 10);
}

TEST(Curves, ConstantKeysStepAtEachKey) {
  Curve c = Authored(R"({"keys": [[0, 1], [1, 5], [2, 9]], "mode": "constant"})");
  EXPECT_EQ(c.Evaluate(0.99f), 1);
  EXPECT_EQ(c.Evaluate(1), 5);
  EXPECT_EQ(c.Evaluate(1.5f), 5);
  EXPECT_EQ(c.Evaluate(2), 9);
}

TEST(Curves, SmoothKeysPassThroughEachKeyAndEaseIntoAPeak) {
  Curve c = Authored(R"({"keys": [[0, 0], [1, 1], [2, 0]]})");
  EXPECT_EQ(c.Mode(), CurveInterpolation::Smooth) << "smooth unless told";
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 0);
  // Flat at the peak: above the straight line on the way up, never past the peak, symmetric.
  EXPECT_GT(c.Evaluate(0.5f), 0.5f);
  EXPECT_LT(c.Evaluate(0.9f), 1.0f);
  EXPECT_NEAR(c.Evaluate(0.5f), c.Evaluate(1.5f), 1e-6f);
}

TEST(Curves, AuthoredTangentsAreKept) {
  // Flat tangents at both ends: an ease-in-out, slow at the start.
  Curve c = Authored(R"({"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]})");
  EXPECT_LT(c.Evaluate(0.25f), 0.25f);
  EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-6f);
  EXPECT_GT(c.Evaluate(0.75f), 0.75f);
}

TEST(Curves, ATimeThatIsNoNumberReadsTheFirstKeyNeverPastTheLast) {
  for (const char* mode : {"smooth", "linear", "constant"}) {
    Curve c = Authored((std::string(R"({"keys": [[0, 1], [1, 5], [2, 9]], "mode": ")") + mode + "\"}").c_str());
    EXPECT_EQ(c.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1) << mode;
  }
}

TEST(Curves, KeysBeyondAFloatAreRefused) {
  NoReferences ctx;
  Curve c;
  EXPECT_THROW(CodecFor<Curve>().Load(nlohmann::json::parse(R"({"keys": [[0, 0], [1, 1e39]]})"), &c, ctx), FieldError);
  EXPECT_THROW(CodecFor<Curve>().Load(nlohmann::json::parse("1e39"), &c, ctx), FieldError);
}
