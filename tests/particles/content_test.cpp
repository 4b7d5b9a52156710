// A particle system's start ranges as content writes them: a good pair loads, a bad one stops the load
// naming the template, the field and the bound at fault.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/reflection.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/register.h"
#include "tests/support/temp_folder.h"

namespace engine::test {
namespace {

// A template "Sparks" whose particle system starts with the given settings.
class ParticleContent : public ::testing::Test {
 protected:
  // Runs before each test on the one global registry, so when the tests share a process the same
  // types are registered repeatedly.
  void SetUp() override { RegisterParticleTypes(TypeRegistry::Global()); }
  // The text is spliced in unquoted as the value of Start, so it must be a whole JSON value,
  // braces included. A ContentError from the library passes through to the caller.
  void Load(const std::string& start) {
    folder.Write("content/templates/Sparks.json", R"({"components": [{"type": "ParticleSystem", "Start": )" + start + "}]}");
    library.Load(folder.Path("content"));
  }
  testsupport::TempFolder folder{"particle-content"};
  ContentLibrary library;
};

// A single number gives a range with both bounds equal, here 4 to 4. The two ends of a colour pair
// may be written differently, one as hex and one as a list, and an alpha left out becomes 1.
TEST_F(ParticleContent, ConstantsAndPairsLoad) {
  Load(R"({"Lifetime": [0.5, 1.5], "Speed": 4, "Color": ["#FF0000", [0, 0, 1]]})");
  const auto* system = library.Template("Sparks")->GetComponent<ParticleSystem>();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->start.lifetime, FloatRange(0.5f, 1.5f));
  EXPECT_EQ(system->start.speed, FloatRange(4.0f));
  EXPECT_EQ(system->start.color, ColorRange(Color{1, 0, 0, 1}, Color{0, 0, 1, 1}));
}

// The message holds only what follows the file and template prefix, which the test adds itself.
struct BadRange {
  const char* name;
  const char* start;
  std::string message;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadRange; failures then print the case's name instead of its bytes.
void PrintTo(const BadRange& c, std::ostream* os) { *os << c.name; }

class ParticleContentRefuses : public ParticleContent, public ::testing::WithParamInterface<BadRange> {};

TEST_P(ParticleContentRefuses, NamingTemplateFieldAndBound) {
  try {
    Load(GetParam().start);
    FAIL() << "loaded";
  } catch (const ContentError& e) {
    // The whole text is compared, so a change of wording in the loader's errors has to be repeated
    // in the cases below.
    EXPECT_EQ(std::string(e.what()), "content/templates/Sparks.json: Sparks: " + GetParam().message);
  }
}

// The index in a message tells which bound is wrong, [0] the lower and [1] the upper. 1e39 fits a
// double but is above the largest float, about 3.4e38, so it parses and then fails on the field.
// The names become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ParticleContentRefuses,
    ::testing::Values(
        BadRange{"BoundsReversed", R"({"Speed": [6, 2]})",
                 "ParticleSystem.Start: ParticleStart.Speed: the range [6,2] has its minimum above its maximum"},
        BadRange{"ThreeBounds", R"({"Speed": [1, 2, 3]})",
                 "ParticleSystem.Start: ParticleStart.Speed: expected a number or [min, max], got [1,2,3]"},
        BadRange{"UpperBoundNotANumber", R"({"Size": [0.1, "big"]})",
                 "ParticleSystem.Start: ParticleStart.Size: [1]: expected a number, got a text (\"big\")"},
        BadRange{"LowerBoundTooLargeForAFloat", R"({"Lifetime": [1e39, 1e40]})",
                 "ParticleSystem.Start: ParticleStart.Lifetime: [0]: got 1e+39, too large for this field"},
        BadRange{"SecondColourBad", R"({"Color": ["#FF0000", "#XYZ"]})",
                 "ParticleSystem.Start: ParticleStart.Color: [1]: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""}),
    [](const ::testing::TestParamInfo<BadRange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
