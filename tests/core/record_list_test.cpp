// Lists of records whose class each entry names: loaded in authored order as their own classes, copied
// as their own classes with a template, and refused with the file and field when an entry names a class
// that is unknown or not of the list's kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/record_list.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;

namespace {

// Kind() tells which class an entry really has. An entry copied or loaded as a plain Rank would
// answer "rank" whatever its type said.
struct Rank : PolymorphicRecord {
  int price = 0;
  virtual std::string Kind() const { return "rank"; }
};
struct BoltRank : Rank {
  int strikes = 0;
  std::string Kind() const override { return "bolt"; }
};
struct EmberRank : Rank {
  float heat = 0;
  std::string Kind() const override { return "ember"; }
};
// A registered record that does not derive from Rank. It shows that a list refuses a class for
// being of the wrong kind, not merely for being unregistered.
struct Unrelated : PolymorphicRecord {
  int x = 0;
};

struct RankBook : DataAsset {
  RecordList<Rank> levels;
};
struct RankHolder : Component {
  RecordList<Rank> levels;
};

// The names given here are what an entry's "type" is matched with. Base<Rank>() lets entries of
// the two subclasses take Price besides their own field. It runs for each test against one global
// registry, so registering again must be harmless.
void RegisterRankTypes() {
  TypeRegistry& r = TypeRegistry::Global();
  r.Record<Rank>("Rank").Field("Price", &Rank::price);
  r.Record<BoltRank>("BoltRank").Base<Rank>().Field("Strikes", &BoltRank::strikes);
  r.Record<EmberRank>("EmberRank").Base<Rank>().Field("Heat", &EmberRank::heat);
  r.Record<Unrelated>("Unrelated").Field("X", &Unrelated::x);
  r.Asset<RankBook>("RankBook").Field("Levels", &RankBook::levels);
  r.Component<RankHolder>("RankHolder").Field("Levels", &RankHolder::levels);
}

// Only the array, to be spliced into an asset or a component. The order is the reverse of the
// registration order, so entries regrouped by class would be noticed.
constexpr const char* kMixedLevels = R"([
  {"type": "EmberRank", "Price": 10, "Heat": 1.5},
  {"type": "BoltRank", "Price": 20, "Strikes": 3},
  {"type": "Rank", "Price": 30}])";

class RecordListContent : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterRankTypes();
    content.Write("scenes/scenes.json", R"({"scenes": []})");
  }
  void Load() { library.Load(content.Root()); }
  // Turns both outcomes into text: a failed load gives its message, a successful one a fixed
  // sentence, so one comparison covers both. Exceptions of other types pass through and fail the
  // test.
  std::string LoadError() {
    try {
      Load();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "loaded without complaint";
  }
  coretest::TempContent content;
  ContentLibrary library;
};

}  // namespace

TEST_F(RecordListContent, EntriesLoadAsTheirOwnClassesInAuthoredOrder) {
  // The folder and file name supply the two keys used for the lookup below, "Books" and "Mixed".
  content.Write("assets/Books/Mixed.json", std::string(R"({"type": "RankBook", "Levels": )") + kMixedLevels + "}");
  Load();
  auto* book = dynamic_cast<RankBook*>(library.Asset("Books", "Mixed"));
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->levels.size(), 3u);
  EXPECT_EQ(book->levels[0]->Kind(), "ember");
  // A cast to a reference throws std::bad_cast on the wrong class, so this checks the entry's type
  // as well as its field.
  EXPECT_FLOAT_EQ(dynamic_cast<EmberRank&>(*book->levels[0]).heat, 1.5f);
  EXPECT_EQ(book->levels[1]->Kind(), "bolt");
  EXPECT_EQ(dynamic_cast<BoltRank&>(*book->levels[1]).strikes, 3);
  EXPECT_EQ(book->levels[2]->Kind(), "rank");
  EXPECT_EQ((std::vector<int>{book->levels[0]->price, book->levels[1]->price, book->levels[2]->price}),
            (std::vector<int>{10, 20, 30}));
}

TEST_F(RecordListContent, AnInstanceCopiesEachEntryAsItsOwnClassAndOwnsTheCopies) {
  // The tail closes the component, the components list and the template in turn.
  content.Write("templates/Holder.json",
                std::string(R"({"components": [{"type": "RankHolder", "Levels": )") + kMixedLevels + "}]}");
  Load();
  World world;
  GameObject& copy = world.Instantiate(*library.Template("Holder"));
  auto* holder = copy.GetComponent<RankHolder>();
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->levels.size(), 3u);
  EXPECT_EQ(holder->levels[0]->Kind(), "ember");
  EXPECT_EQ(holder->levels[1]->Kind(), "bolt");
  // Strikes exists only in BoltRank, so a copy that kept just the Rank part would fail here.
  EXPECT_EQ(dynamic_cast<BoltRank&>(*holder->levels[1]).strikes, 3);
  EXPECT_EQ(holder->levels[2]->Kind(), "rank");

  // Changes the copy from 20 to 99. If instance and template shared their entries, the template
  // would read 99 below.
  holder->levels[1]->price = 99;
  const auto* original = library.Template("Holder")->GetComponent<RankHolder>();
  EXPECT_EQ(original->levels[1]->price, 20);
}

struct BadEntry {
  const char* name;
  // Raw JSON spliced in as the value of Levels. It need not be a list, which the last row makes
  // use of.
  const char* levels;
  const char* message;
};
// Adds parameters through WithParamInterface because RecordListContent already derives from Test;
// TestWithParam would bring in a second Test base.
class RecordListBadEntry : public RecordListContent, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(RecordListBadEntry, StopsTheLoadNamingFileAndField) {
  content.Write("assets/Books/Bad.json", std::string(R"({"type": "RankBook", "Levels": )") + GetParam().levels + "}");
  // The whole message is compared, so any change to its wording or to the path in front of it has
  // to be made in the table too.
  EXPECT_EQ(LoadError(), GetParam().message);
}

// Indexes count from zero: in the first row entry 0 is good and the error names [1]. A registered
// class of another kind gets the same wording as an unknown one. A field is looked up in the
// entry's own class, so Strikes fails as EmberRank.Strikes. When the value is no list, no index
// appears.
INSTANTIATE_TEST_SUITE_P(
    Content, RecordListBadEntry,
    ::testing::Values(
        BadEntry{"UnknownClass", R"([{"type": "Rank"}, {"type": "FrostRank", "Price": 1}])",
                 "content/assets/Books/Bad.json: Books/Bad: RankBook.Levels: [1]: type: unknown class \"FrostRank\" "
                 "(expected a registered Rank class)"},
        BadEntry{"ClassOfAnotherKind", R"([{"type": "Unrelated", "X": 1}])",
                 "content/assets/Books/Bad.json: Books/Bad: RankBook.Levels: [0]: type: unknown class \"Unrelated\" "
                 "(expected a registered Rank class)"},
        BadEntry{"NoClass", R"([{"Price": 1}])",
                 "content/assets/Books/Bad.json: Books/Bad: RankBook.Levels: [0]: type: missing (each entry names its class)"},
        BadEntry{"FieldOfAnotherClass", R"([{"type": "EmberRank", "Strikes": 2}])",
                 "content/assets/Books/Bad.json: Books/Bad: RankBook.Levels: [0]: EmberRank.Strikes: no such field"},
        BadEntry{"NotAList", R"({"type": "Rank"})",
                 "content/assets/Books/Bad.json: Books/Bad: RankBook.Levels: expected a list, got an object"}),
    [](const auto& info) { return std::string(info.param.name); });
