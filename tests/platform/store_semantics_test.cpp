/*
 * Pins down how both preference stores behave, running the same tests over the memory and the
 * SQLite backend. Helpers carry values as PreferenceValue variants: Set picks the typed setter,
 * Get the typed getter, and SameValue compares what comes back, so tables of edge values can be
 * looped over. Other tests cover type mismatches, the separation of the two stores, deletion and
 * the notices sent to subscribers. Steps that need data to outlast a reopen run on disk only,
 * because the rig's memory stores start empty each time.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "store_rig.h"

using platform::PreferenceValue;
using platform::PreferenceWrite;
using platform_test::Backend;
using platform_test::StoreRig;

namespace {

// Inherits from several lambdas and brings their call operators into one overload set, so
// std::visit can choose among them by the type held in the variant.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the braces deduce the base types from the lambdas, whose types cannot be written out.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// A type this store lacks reaches the generic lambda, not a numeric one: for a bool, const auto&
// is an exact match while int32_t needs a promotion, so the call fails the test instead of storing
// 1. FAIL returns from the lambda only, so the test itself runs on.
void Set(platform::PlainPreferenceStore& store, std::string_view key, const PreferenceValue& value) {
  std::visit(Overloaded{[&](int32_t v) { store.SetInt(key, v); }, [&](float v) { store.SetFloat(key, v); },
                        [&](const std::string& v) { store.SetString(key, v); },
                        [](const auto&) { FAIL() << "not a plain type"; }},
             value);
}

// As with the plain overload, the generic lambda catches what has no setter here: a float matches
// it exactly and is not widened to the double setter.
void Set(platform::ObscuredPreferenceStore& store, std::string_view key, const PreferenceValue& value) {
  std::visit(Overloaded{[&](int32_t v) { store.SetInt(key, v); }, [&](bool v) { store.SetBool(key, v); },
                        [&](const std::string& v) { store.SetString(key, v); },
                        [&](double v) { store.SetDouble(key, v); }, [&](uint64_t v) { store.SetULong(key, v); },
                        [](const auto&) { FAIL() << "not an obscured type"; }},
             value);
}

// Reads `key` with the type of `like`, giving `like` itself as the default.
PreferenceValue Get(platform::PlainPreferenceStore& store, std::string_view key, const PreferenceValue& like) {
  // Every lambda names PreferenceValue as its return type, because std::visit requires one common
  // type. A type the plain store does not hold gives back the default.
  return std::visit(Overloaded{[&](int32_t d) -> PreferenceValue { return store.GetInt(key, d); },
                               [&](float d) -> PreferenceValue { return store.GetFloat(key, d); },
                               [&](const std::string& d) -> PreferenceValue { return store.GetString(key, d); },
                               [&](const auto&) -> PreferenceValue { return like; }},
                    like);
}

PreferenceValue Get(platform::ObscuredPreferenceStore& store, std::string_view key, const PreferenceValue& like) {
  // The float case is spelled out because a float would otherwise be promoted to double and read
  // through GetDouble.
  return std::visit(Overloaded{[&](int32_t d) -> PreferenceValue { return store.GetInt(key, d); },
                               [&](bool d) -> PreferenceValue { return store.GetBool(key, d); },
                               [&](const std::string& d) -> PreferenceValue { return store.GetString(key, d); },
                               [&](double d) -> PreferenceValue { return store.GetDouble(key, d); },
                               [&](uint64_t d) -> PreferenceValue { return store.GetULong(key, d); },
                               [&](float) -> PreferenceValue { return like; }},
                    like);
}

// Bit for bit, so NaN equals NaN and -0 differs from 0.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  // Different types never match, even for equal numbers. The check also makes the std::get calls
  // below valid, as they would throw on another alternative.
  if (a.index() != b.index()) return false;
  // Plain == would call a NaN unequal to itself and treat -0.0f and 0.0f as equal, hiding a lost
  // sign.
  if (auto* f = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  if (auto* d = std::get_if<double>(&a)) return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
  return a == b;
}

// The text is copied into a string before the buffer goes out of scope. The kind number separates
// values whose text may look alike, such as an int 1 and an unsigned 1.
std::string Show(const PreferenceValue& value) {
  platform::ValueTextBuffer buffer;
  return std::string(platform::FormatPreferenceValue(value, buffer)) + " (kind " +
         std::to_string(static_cast<int>(platform::KindOf(value))) + ")";
}

// A default of each type that no case below stores, to tell "read back" from "fell back".
PreferenceValue DefaultLike(const PreferenceValue& value) {
  // A bool has no third value to spare, so its opposite serves: for a stored true the default is
  // false, and a fallback still shows.
  return std::visit(Overloaded{[](int32_t) -> PreferenceValue { return int32_t{-77}; },
                               [](float) -> PreferenceValue { return 77.5f; },
                               [](const std::string&) -> PreferenceValue { return std::string("default"); },
                               [](bool v) -> PreferenceValue { return !v; },
                               [](double) -> PreferenceValue { return 77.25; },
                               [](uint64_t) -> PreferenceValue { return uint64_t{77}; }},
                    value);
}

// The suffix and type of each literal choose the variant alternative. The length 10 keeps the zero
// byte inside the string (3 + 1 + 6 characters); without it the text would end at "nul". The 20000
// characters are more than one 4096-byte database page can hold.
const std::vector<PreferenceValue> kPlainValues = {
    int32_t{0}, int32_t{1}, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
    0.8f, -0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
    std::numeric_limits<float>::denorm_min(), std::string(), std::string("Mission 7 ✓ «été»"),
    std::string("nul\0inside", 10), std::string(20000, 'x')};

// The largest uint64_t does not fit SQLite's signed 64-bit integers, so it shows whether the upper
// half of the range survives. Unsuffixed decimals such as -0.0 are doubles here, not floats.
const std::vector<PreferenceValue> kObscuredValues = {
    int32_t{0}, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), true, false,
    std::string(), std::string("ActiveSpellKey ✓"), std::string("nul\0inside", 10),
    45413.333333333336, -0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::lowest(),
    uint64_t{0}, std::numeric_limits<uint64_t>::max()};

class StoreSemantics : public ::testing::TestWithParam<Backend> {
 protected:
  StoreRig rig{GetParam()};
  // Guards the steps that rely on data surviving Reopen.
  bool OnDisk() const { return GetParam() == Backend::Sqlite; }
};

TEST_P(StoreSemantics, EveryValueReadsBackExactly) {
  // The index forms the key, "p0", "p1" and so on, so the reading loops find each value again by
  // its position in the table.
  for (size_t i = 0; i < kPlainValues.size(); ++i) Set(rig.Plain(), "p" + std::to_string(i), kPlainValues[i]);
  for (size_t i = 0; i < kObscuredValues.size(); ++i) Set(rig.Obscured(), "o" + std::to_string(i), kObscuredValues[i]);

  // On disk the second pass reads what the reopened stores load from their files; the memory
  // backend gets one pass, as its values are gone after Reopen.
  for (int pass = 0; pass < (OnDisk() ? 2 : 1); ++pass) {
    SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
    for (size_t i = 0; i < kPlainValues.size(); ++i) {
      // The default has the type of the expected value but another content, so a missing entry
      // cannot pass as a correct read.
      PreferenceValue read = Get(rig.Plain(), "p" + std::to_string(i), DefaultLike(kPlainValues[i]));
      EXPECT_TRUE(SameValue(read, kPlainValues[i])) << "plain " << i << ": " << Show(read);
    }
    for (size_t i = 0; i < kObscuredValues.size(); ++i) {
      PreferenceValue read = Get(rig.Obscured(), "o" + std::to_string(i), DefaultLike(kObscuredValues[i]));
      EXPECT_TRUE(SameValue(read, kObscuredValues[i])) << "obscured " << i << ": " << Show(read);
    }
    rig.Reopen();
  }
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

TEST_P(StoreSemantics, AbsentKeyOrAnotherTypeReadsAsTheDefault) {
  auto& plain = rig.Plain();
  EXPECT_EQ(plain.GetInt("AUDIO", 1), 1);
  EXPECT_EQ(plain.GetFloat("AUDIO", 0.8f), 0.8f);
  EXPECT_EQ(plain.GetString("AUDIO", "none"), "none");
  EXPECT_FALSE(plain.HasKey("AUDIO"));

  plain.SetInt("AUDIO", 3);
  EXPECT_TRUE(plain.HasKey("AUDIO"));
  // The stored int 3 is not converted to 3.0f: a getter of another type acts as if the key were
  // absent, although HasKey reports it.
  EXPECT_EQ(plain.GetFloat("AUDIO", 0.8f), 0.8f);
  EXPECT_EQ(plain.GetString("AUDIO", "none"), "none");
  // A set of another type replaces the entry whole.
  plain.SetString("AUDIO", "loud");
  // Yields the default 1 and not the earlier 3, so no int entry is left behind the string.
  EXPECT_EQ(plain.GetInt("AUDIO", 1), 1);
  EXPECT_EQ(plain.GetString("AUDIO", "none"), "loud");

  auto& obscured = rig.Obscured();
  EXPECT_EQ(obscured.GetDouble("RETENTION_DATE", 1.5), 1.5);
  obscured.SetULong("Stats_Kills", 5);
  EXPECT_EQ(obscured.GetInt("Stats_Kills", -1), -1);  // an unsigned 64-bit entry is not an int
  EXPECT_EQ(obscured.GetULong("Stats_Kills", 0), 5u);
  obscured.SetBool("Tuto_X", true);
  EXPECT_EQ(obscured.GetInt("Tuto_X", 9), 9);
  EXPECT_TRUE(obscured.GetBool("Tuto_X", false));
}

// The stores are separate namespaces: "Shadow" holds an int in one and a bool in the other, and
// clearing the plain store leaves the obscured entry alone.
TEST_P(StoreSemantics, TheSameKeyInBothStoresNamesTwoValues) {
  rig.Plain().SetInt("Shadow", 0);
  rig.Obscured().SetBool("Shadow", true);
  rig.Obscured().SetInt("LifeBar", 42);
  EXPECT_EQ(rig.Plain().GetInt("Shadow", 1), 0);
  EXPECT_TRUE(rig.Obscured().GetBool("Shadow", false));
  EXPECT_FALSE(rig.Plain().HasKey("LifeBar"));

  rig.Plain().DeleteAll();
  EXPECT_FALSE(rig.Plain().HasKey("Shadow"));
  EXPECT_TRUE(rig.Obscured().GetBool("Shadow", false));
}

TEST_P(StoreSemantics, DeleteAllEmptiesAStoreForGood) {
  rig.Plain().SetFloat("AUDIO_MUSIC", 0.1f);
  rig.Obscured().SetInt("Item_GOLD", 500);
  rig.Obscured().SetString("GameVersion", "0.1.0");
  rig.Plain().DeleteAll();
  rig.Obscured().DeleteAll();
  // On disk this shows that the deletion reached the files. In memory a reopen would empty the
  // stores anyway and prove nothing about DeleteAll.
  if (OnDisk()) rig.Reopen();
  EXPECT_EQ(rig.Plain().GetFloat("AUDIO_MUSIC", 0.8f), 0.8f);
  EXPECT_FALSE(rig.Obscured().HasKey("Item_GOLD"));
  EXPECT_EQ(rig.Obscured().GetString("GameVersion", ""), "");
  // And the stores take new values after it.
  rig.Obscured().SetInt("Item_GOLD", 7);
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 7);
}

TEST_P(StoreSemantics, EveryWriteIsToldToSubscribersAfterItIsStored) {
  // Owns copies of the texts, so a record does not depend on the notice after the callback
  // returns. The defaulted comparison lets whole lists be checked with EXPECT_EQ.
  struct Seen {
    std::string store, key, value;
    PreferenceWrite::Kind kind;
    bool storedAlready;
    bool operator==(const Seen&) const = default;
  };
  // One list serves both stores, so it also records the order of writes across them. The callbacks
  // hold a reference to this local while the rig outlives it, so writes must stay within the test
  // body.
  std::vector<Seen> seen;
  auto listen = [&](platform::PreferenceStore& store) {
    store.Writes().Subscribe([&seen, &store](const PreferenceWrite& w) {
      // Asks the store from inside the callback, which shows whether the write took effect before
      // the notice. A DeleteAll notice names no key, so the earlier "AUDIO_MUSIC" stands in for it
      // and must be gone.
      bool stored = w.kind == PreferenceWrite::Kind::DeleteAll ? !store.HasKey("AUDIO_MUSIC") : store.HasKey(w.key);
      seen.push_back({std::string(w.store), std::string(w.key), std::string(w.value), w.kind, stored});
    });
  };
  listen(rig.Plain());
  listen(rig.Obscured());

  rig.Plain().SetFloat("AUDIO_MUSIC", 0.8f);
  rig.Plain().SetInt("LifeBar", 1);
  rig.Obscured().SetBool("Tuto_FirstStart", true);
  rig.Obscured().SetULong("Stats_Kills", std::numeric_limits<uint64_t>::max());
  rig.Obscured().SetDouble("RETENTION_DATE", 45413.5);
  rig.Obscured().SetString("ActiveSpellKey_2", "Lightning");
  rig.Plain().DeleteAll();

  using K = PreferenceWrite::Kind;
  // Values arrive as text even from the obscured store. The float gives "0.8", not the longer
  // decimal expansion of its binary value, and the largest unsigned number keeps all its digits.
  std::vector<Seen> expected = {
      {"plain", "AUDIO_MUSIC", "0.8", K::Set, true},
      {"plain", "LifeBar", "1", K::Set, true},
      {"obscured", "Tuto_FirstStart", "true", K::Set, true},
      {"obscured", "Stats_Kills", "18446744073709551615", K::Set, true},
      {"obscured", "RETENTION_DATE", "45413.5", K::Set, true},
      {"obscured", "ActiveSpellKey_2", "Lightning", K::Set, true},
      {"plain", "", "", K::DeleteAll, true},
  };
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreSemantics, ::testing::Values(Backend::Memory, Backend::Sqlite),
                         [](const auto& info) { return std::string(platform_test::ToString(info.param)); });

}  // namespace
