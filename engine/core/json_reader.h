#pragma once
// The one way the game reads JSON that a designer, a modder or a tester hands it: content files,
// animation controllers, sounds, input scripts, texts. Every refusal is a ContentError of one form,
//   "file: object path: field: reason"     e.g.  "animation/Guard.json: states[2] \"Run\": speed: expected ..."
// and no input, however strange, crashes, hangs or takes the memory.
//
// Two steps:
//  1. ParseJson / ReadJsonFile turn text into a document, refusing what the JSON library would let
//     pass: a key given twice in one object (the library keeps the last one silently), nesting deeper
//     than JsonLimits::maxDepth (code that walks a document recursively would run out of stack), and a
//     number beyond the range of a double ("1e999"). The refusal names the value's path in the document.
//  2. A JsonReader points at one value of the document and knows where it is (file, object path, field
//     path). Reading through it checks kind, range and keys:
//
//       JsonReader clip(document, "sounds/ui.json");             // the document's root
//       clip.OnlyKeys({"name", "tempo", "parts"});              // any other key is refused by name
//       std::string name = clip.Required("name").Text();        // "name: missing" if it is not there
//       float tempo = clip.Required("tempo").Float(NumberRange::Above(0, 1000));
//       float volume = clip.Optional("volume") ? clip.Optional("volume")->Float({0, 1}) : 1.0f;
//       //   or simply clip.OptionalFloat("volume", 1.0f, {0, 1})
//       JsonReader parts = clip.Required("parts");
//       for (size_t i = 0; i < parts.Size(); ++i) {
//         JsonReader part = parts[i].Within(fmt::format("clip \"{}\", part {}", name, i));
//         ...                                                     // fields now read "volume", not "parts[0].volume"
//       }
//
//     Numbers are checked before they are converted: a float field refuses what a float cannot hold
//     (1e39, or 1e-45, which would round to nothing), a whole number is compared with its range while
//     it is still the JSON number (so 4294967297 is not taken for 1).
//
// Code that only needs the checked parse (a reflection codec, a caller with a reader of its own) can
// use ParseJson alone; code that reads fields uses JsonReader. Fail() throws the same error for rules
// a reader checks itself ("no state named ...").
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/content_error.h"

namespace engine {

struct JsonLimits {
  // Deeper than any file the game authors (templates nest a handful of children, a sound file five
  // levels), far below what recursive code can take.
  int maxDepth = 64;
};

// Parses a whole document. `file` names it in refusals. Throws ContentError.
nlohmann::json ParseJson(std::string_view text, const std::string& file, const JsonLimits& limits = {});
// Reads and parses a file; `shownName` is how refusals name it ("cannot be read" if it cannot).
nlohmann::json ReadJsonFile(const std::filesystem::path& path, const std::string& shownName,
                            const JsonLimits& limits = {});

// At most `maxChars` of `text`, with "..." when cut: a refusal quotes bad input, never all of it.
std::string Excerpt(std::string_view text, size_t maxChars = 60);

// The numbers a field may hold: [min, max], either end exclusive on request.
struct NumberRange {
  double min = -std::numeric_limits<double>::max();
  double max = std::numeric_limits<double>::max();
  bool minIncluded = true;
  bool maxIncluded = true;

  static NumberRange AtLeast(double min, double max = std::numeric_limits<double>::max()) { return {min, max}; }
  static NumberRange Above(double min, double max = std::numeric_limits<double>::max()) {
    return {min, max, false, true};
  }
  bool Contains(double x) const {
    return (minIncluded ? x >= min : x > min) && (maxIncluded ? x <= max : x < max);
  }
  // "a number from 0 to 1", "a number above 0 and at most 1000", "a number of at least 0".
  std::string Describe() const;
};

class JsonReader {
 public:
  // The document's root, in `file`; `object` is the object path refusals name (empty: the file itself).
  JsonReader(const nlohmann::json& value, std::string file, std::string object = "", std::string field = "");

  const nlohmann::json& Json() const { return *value_; }
  const std::string& File() const { return file_; }
  const std::string& Object() const { return object_; }
  const std::string& Field() const { return field_; }

  // Throws ContentError(file, object, field, reason).
  [[noreturn]] void Fail(const std::string& reason) const;
  // The same, for a field of this object that is not read through a reader ("name" of a state).
  [[noreturn]] void FailAt(std::string_view key, const std::string& reason) const;

  // ---- this value as one type ------------------------------------------------------------------
  bool Bool() const;
  // A finite number within `range`.
  double Number(NumberRange range = {}) const;
  // A number a float can hold without becoming infinite or rounding to nothing, within `range`.
  float Float(NumberRange range = {}) const;
  // A whole number within [min, max], compared before conversion.
  int64_t Whole(int64_t min, int64_t max) const;
  int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const {
    return static_cast<int>(Whole(min, max));
  }
  std::string Text(bool mayBeEmpty = false) const;
  // The index of the text among `names`; the refusal lists them.
  size_t Choice(std::initializer_list<std::string_view> names) const;

  // ---- objects -----------------------------------------------------------------------------------
  void ExpectObject(std::string_view what = "an object") const;
  // Refuses any key not in `known`, naming it and the keys that are known.
  void OnlyKeys(std::initializer_list<std::string_view> known) const;
  bool Has(std::string_view key) const;
  // The value under `key`: "missing" (with `hint`) if there is none.
  JsonReader Required(std::string_view key, std::string_view hint = "") const;
  std::optional<JsonReader> Optional(std::string_view key) const;
  float OptionalFloat(std::string_view key, float fallback, NumberRange range = {}) const;
  bool OptionalBool(std::string_view key, bool fallback) const;

  // ---- lists -------------------------------------------------------------------------------------
  void ExpectArray(std::string_view what = "a list") const;
  size_t Size() const;  // a list's length; refuses anything else
  JsonReader operator[](size_t index) const;

  // ---- where -------------------------------------------------------------------------------------
  // The same value, now named as an object of its own: fields below it are named from here.
  JsonReader Within(std::string object) const;

 private:
  JsonReader Child(std::string field, const nlohmann::json& value) const;
  std::string Kind() const;

  const nlohmann::json* value_;
  std::string file_, object_, field_;
};

}  // namespace engine
