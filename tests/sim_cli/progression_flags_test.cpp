// The simulator's flags for the player's possessions, refused when their form is wrong (before
// anything is saved) or when they name an item the catalogue does not hold, a potion the player does
// not own or a second potion of one type.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

using testsupport::RunSimWith;
using testsupport::TempFolder;

namespace {

constexpr int kBadFlags = 2;

struct FlagCase {
  // Ends the generated test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  std::vector<std::string> args;
  // Looked for as a part of standard error, so a row may give just the start, as the one for
  // GoldPotion=0 does.
  std::string message;
  bool beforeAnySave;  // refused on its form, before the save folder is made
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class RefusedProgressionFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(RefusedProgressionFlags, ExitWithAMessageNamingTheFlag) {
  TempFolder save;
  // A short run that asks for a summary, so the row's own flags are what gets it refused and empty
  // output means something. The save folder is named but not made here: if it exists later, the
  // simulator made it.
  std::vector<std::string> args{"--save-dir", save.Path("save").string(), "--survival", "--unlock-all", "--max-seconds", "1", "--json"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const testsupport::SimOutput r = RunSimWith(args);
  EXPECT_EQ(r.exitCode, kBadFlags) << r.err;
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "") << "a refused run prints no summary";
  // The other rows are well formed and fail against the catalogue or the player's items; for them
  // nothing is claimed about the folder.
  if (GetParam().beforeAnySave) {
    EXPECT_FALSE(std::filesystem::exists(save.Path("save").string()));
  }
}

// PotionNotOwned relies on the fresh save folder: the potion is known, but nothing has given the
// player one. TwoPotionsOfOneType gives both potions first, so that ownership passes and the clash
// of types is what is left to refuse.
INSTANTIATE_TEST_SUITE_P(
    Sim, RefusedProgressionFlags,
    ::testing::Values(
        FlagCase{"GiveWithoutCount", {"--give", "GoldPotion"}, "--give: expected ITEM=N with N a whole number of at least 1, got \"GoldPotion\"", true},
        FlagCase{"GiveNone", {"--give", "GoldPotion=0"}, "--give: expected ITEM=N", true},
        FlagCase{"GiveWithoutName", {"--give", "=3"}, "--give: expected ITEM=N", true},
        FlagCase{"GiveTooMany", {"--give", "GoldPotion=99999999999"}, "--give: expected ITEM=N", true},
        FlagCase{"GoldNegative", {"--gold", "-1"}, "--gold: expected a whole number from 0 to 2147483647, got \"-1\"", true},
        FlagCase{"GoldNotANumber", {"--gold", "lots"}, "--gold: expected a whole number from 0 to 2147483647", true},
        FlagCase{"GiveUnknownItem", {"--give", "ManaPotion=1"}, "--give: no item \"ManaPotion\" in the catalogue", false},
        FlagCase{"GiveGoldAsAnItem", {"--give", "GOLD=5"}, "--give: no item \"GOLD\" in the catalogue", false},
        FlagCase{"PotionUnknown", {"--potion", "ManaPotion"}, "--potion: no potion \"ManaPotion\" in the catalogue", false},
        FlagCase{"PotionNotOwned", {"--potion", "GoldPotion"}, "--potion: the player owns no \"GoldPotion\" (give one with --give GoldPotion=1)", false},
        FlagCase{"TwoPotionsOfOneType",
                 {"--give", "GoldPotion=1", "--give", "GoldPotionLarge=1", "--potion", "GoldPotion", "--potion", "GoldPotionLarge"},
                 "--potion: a GOLD potion is already chosen; one of each type", false}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(ProgressionFlags, HelpListsThem) {
  const testsupport::SimOutput r = RunSimWith({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  // The placeholders are part of the text sought, so a change of wording in the help must be made
  // here too.
  for (const char* flag : {"--give ITEM=N", "--gold N", "--potion ITEM"}) EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

}  // namespace
