// The one reader of hand-written JSON: what it refuses that the JSON library lets pass, and the one
// form of its refusals, "file: object path: field: reason".
#include "engine/core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Turns the outcome into a text, so that a test compares one string whether the input was refused
// or accepted. Only ContentError is caught; an exception of another type fails the test.
std::string Refusal(const std::string& text, const JsonLimits& limits = {}) {
  try {
    ParseJson(text, "f.json", limits);
  } catch (const ContentError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(ParseJson, RefusesWhatTheLibraryLetsPassNamingThePathOfTheValue) {
  struct Case {
    const char* label;
    std::string text;
    std::string message;
  };
  // 1e999 is far above the largest double, about 1.8e308. The 65 brackets are one more than the 64
  // levels the message names, and the path in that message is cut short instead of listing each
  // level.
  const Case cases[] = {
      {"a key given twice", R"({"a": {"b": 1, "b": 2}})", "f.json: <root>: a.b: \"b\" is given twice in one object"},
      {"a number beyond a double", R"({"components": [{"Life": 1e999}]})",
       "f.json: <root>: components[0].Life: the number 1e999 is too large to be read"},
      {"nesting too deep", std::string(65, '[') + std::string(65, ']'),
       "f.json: <root>: [0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]...: nested more than 64 levels deep"},
      {"not JSON at all", R"({"a": })", "f.json: not valid JSON (line 1, column 7: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal)"},
  };
  for (const Case& c : cases) {
    // Adds the label to a failure, since the cases share one check.
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Refusal(c.text), c.message);
  }
}

TEST(ParseJson, AHugeBadInputIsRefusedQuicklyWithAShortMessage) {
  // Deep enough to overflow the stack of any recursive reader, and a line far too long to quote.
  const std::string deep = std::string(60000, '[') + std::string(60000, ']');
  EXPECT_LT(Refusal(deep).size(), 300u);
  // The long run of digits is one token ending in a syntax error, so a message quoting the whole
  // token would be about 100000 characters long.
  const std::string longToken = "{\"a\": " + std::string(100000, '9') + "x}";
  EXPECT_LT(Refusal(longToken).size(), 300u);
  // The fourth bracket breaks the limit of 3. The brackets are never closed either, but the depth
  // is what gets reported, so the reader stops there without reading to the end.
  EXPECT_EQ(Refusal(std::string(4, '['), JsonLimits{.maxDepth = 3}).substr(0, 30), "f.json: <root>: [0][0][0]: nes");
}

TEST(ParseJson, KeepsWhatItReads) {
  const nlohmann::json doc = ParseJson(R"({"a": [1, 2.5, "x", true, null, {"b": {}}], "c": 18446744073709551615})", "f.json");
  // The large number is 2^64 - 1, the highest unsigned 64-bit value. It would not survive a detour
  // through a double or a signed integer.
  EXPECT_EQ(doc, nlohmann::json::parse(R"({"a": [1, 2.5, "x", true, null, {"b": {}}], "c": 18446744073709551615})"));
}

// Runs one read on a parsed document and returns its refusal. The reads are plain function
// pointers, which works because the lambdas in the cases capture nothing.
std::string ReadRefusal(const std::string& text, void (*read)(const JsonReader&)) {
  // Stands outside the try, so a text that fails to parse ends the test instead of passing for a
  // refusal by the reader.
  const nlohmann::json doc = ParseJson(text, "f.json");
  try {
    read(JsonReader(doc, "f.json", "Castle/Guard1"));
  } catch (const ContentError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(JsonReader, ChecksKindRangeAndKeysBeforeConverting) {
  struct Case {
    const char* label;
    const char* text;
    void (*read)(const JsonReader&);
    const char* message;
  };
  // Several values would look acceptable if converted first. 4294967297 is 2^32 + 1 and cut to 32
  // bits becomes 1, which lies within 1 to 1000; 1.5 cut to a whole number is 1, within 1 to 3.
  // 1e39 fits a double, so ParseJson lets it through, but a float ends at about 3.4e38. Within
  // gives the messages a new object name and starts the path afresh, so "speed" stands without
  // "states[0]" before it.
  const Case cases[] = {
      {"a float beyond a float", R"({"Life": 1e39})", [](const JsonReader& r) { r.Required("Life").Float(); },
       "f.json: Castle/Guard1: Life: got 1e+39, too large for this field"},
      {"a float that rounds to nothing", R"({"d": 1e-45})", [](const JsonReader& r) { r.Required("d").Float(); },
       "f.json: Castle/Guard1: d: got 1e-45, too close to 0 for this field (write 0, or a larger number)"},
      {"a float out of its range", R"({"Life": -1})", [](const JsonReader& r) { r.Required("Life").Float(NumberRange::Above(0)); },
       "f.json: Castle/Guard1: Life: expected a number above 0, got -1"},
      {"a whole number beyond 32 bits", R"({"count": 4294967297})", [](const JsonReader& r) { r.Required("count").Int(1, 1000); },
       "f.json: Castle/Guard1: count: expected a whole number from 1 to 1000, got 4294967297"},
      {"a whole number beyond 64 bits", R"({"count": 18446744073709551615})",
       [](const JsonReader& r) { r.Required("count").Whole(0, 10); },
       "f.json: Castle/Guard1: count: expected a whole number from 0 to 10, got 18446744073709551615"},
      {"a fraction for a whole number", R"({"count": 1.5})", [](const JsonReader& r) { r.Required("count").Int(1, 3); },
       "f.json: Castle/Guard1: count: expected a whole number from 1 to 3, got a number (1.5)"},
      {"a missing key", R"({})", [](const JsonReader& r) { r.Required("Life", " (every guard has one)"); },
       "f.json: Castle/Guard1: Life: missing (every guard has one)"},
      {"an unknown key", R"({"Life": 1, "Lfe": 2})", [](const JsonReader& r) { r.OnlyKeys({"Life"}); },
       "f.json: Castle/Guard1: Lfe: unknown key; known here: \"Life\""},
      {"a choice not offered", R"({"mode": "fast"})", [](const JsonReader& r) { r.Required("mode").Choice({"smooth", "linear", "constant"}); },
       "f.json: Castle/Guard1: mode: unknown value \"fast\"; expected \"smooth\", \"linear\" or \"constant\""},
      {"a list entry, by its index", R"({"keys": [[0, 1], [1, "x"]]})", [](const JsonReader& r) { r.Required("keys")[1][1].Float(); },
       "f.json: Castle/Guard1: keys[1][1]: expected a number, got a text (\"x\")"},
      {"an object of its own", R"({"states": [{"speed": true}]})",
       [](const JsonReader& r) { r.Required("states")[0].Within("states[0] \"Run\"").Required("speed").Float(); },
       "f.json: states[0] \"Run\": speed: expected a number, got true/false (true)"},
      {"an empty text", R"({"name": ""})", [](const JsonReader& r) { r.Required("name").Text(); },
       "f.json: Castle/Guard1: name: expected a text that is not empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadRefusal(c.text, c.read), c.message);
  }
}

TEST(JsonReader, ReadsGoodValues) {
  const nlohmann::json doc = ParseJson(R"({"f": 0.5, "z": 0, "n": -7, "t": "x", "b": false, "l": [1, 2]})", "f.json");
  // Without a third argument the reader has no object name to put in its messages.
  const JsonReader r(doc, "f.json");
  // 0.5 is exact in binary, so the float can be compared for equality.
  EXPECT_EQ(r.Required("f").Float({0, 1}), 0.5f);
  // AtLeast includes its bound, so 0 passes here, while Above(0) would refuse it.
  EXPECT_EQ(r.Required("z").Float(NumberRange::AtLeast(0)), 0.0f);
  EXPECT_EQ(r.Required("n").Int(-10, 10), -7);
  EXPECT_EQ(r.Required("t").Text(), "x");
  // The fallback is the opposite of the written value, which shows that a key that is present wins
  // over it.
  EXPECT_FALSE(r.OptionalBool("b", true));
  EXPECT_EQ(r.OptionalFloat("missing", 3.0f), 3.0f);
  EXPECT_EQ(r.Required("l").Size(), 2u);
  // The limit counts only the characters kept; the dots come on top, making 13 in all.
  EXPECT_EQ(Excerpt(std::string(100, 'a'), 10), "aaaaaaaaaa...");
}

}  // namespace
