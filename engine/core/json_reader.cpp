/*
 * Turns JSON text into a document and reads checked values out of it, reporting refusals as
 * ContentError. ReadJsonFile passes a file's text to ParseJson, which drives StrictBuilder through
 * the library's SAX events; the builder keeps a stack of open containers and derives from it the
 * path of a value it refuses. JsonReader then walks the finished document: Required, Optional and
 * operator[] step down through Child, which carries the longer field path, and the typed reads end
 * in Fail when a value does not fit. Readers point into the document, so it must outlive them.
 */
#include "engine/core/json_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
using nlohmann::json;

namespace {

std::string KindOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "nothing";
    case json::value_t::boolean: return "true/false";
    case json::value_t::string: return "a text";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    case json::value_t::number_float: return "a number";
    default: return "a whole number";
  }
}

// "Life" under "components[0]" of the root: "components[0].Life".
std::string JoinField(const std::string& prefix, std::string_view key) {
  if (prefix.empty()) return std::string(key);
  // An index is glued on without a dot: "components" and "[0]" give "components[0]".
  if (!key.empty() && key.front() == '[') return prefix + std::string(key);
  return prefix + "." + std::string(key);
}

// Builds the document as the library's own parser would, refusing duplicate keys and deep nesting
// on the way. The library's parser is not recursive, so a deep document is refused before anything
// recursive (a copy, a dump, a reader) sees it.
class StrictBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  explicit StrictBuilder(const JsonLimits& limits) : limits_(limits) {}

  json root;
  // Why the parse stopped, and at which value; empty while it goes well.
  std::string reason, path;

  // The SAX events below return true to go on and false to stop the parse.
  bool null() { return Add(nullptr); }
  bool boolean(bool v) { return Add(v); }
  bool number_integer(number_integer_t v) { return Add(v); }
  bool number_unsigned(number_unsigned_t v) { return Add(v); }
  bool number_float(number_float_t v, const string_t&) { return Add(v); }
  bool string(string_t& v) { return Add(std::move(v)); }
  bool binary(binary_t&) { return Refuse("binary values are not JSON"); }

  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(string_t& k) {
    json& object = *open_.back().value;
    if (object.contains(k)) {
      // key_ already holds this name unless other keys came between, so it is set again for Refuse
      // to name the repeated key in the path.
      key_ = k;
      return Refuse("\"" + Excerpt(k) + "\" is given twice in one object");
    }
    key_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& e) {
    if (!reason.empty()) return false;  // our own refusal, already said
    // "number overflow parsing '1e999'" is the library's way of saying the number is beyond a double.
    if (e.id == 406) {
      // The number was never added, so PathHere still points at its place: in [1, 1e999] the array
      // holds one value and the path is "[1]".
      path = PathHere();
      reason = "the number " + Excerpt(token) + " is too large to be read";
      return false;
    }
    // A syntax error has no value to name: the line and column say where it is.
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..." -> from
    // "line" on; the library quotes the token it stopped at, which can be long.
    std::string what = e.what();
    const size_t at = what.find("at line");
    what = at == std::string::npos ? what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2)
                                   : what.substr(at + 3);
    reason = "not valid JSON (" + Excerpt(what, 160) + ")";
    return false;
  }

 private:
  // A container being filled. The pointer stays valid because a parent receives no further values
  // until this child is closed, so its storage does not move meanwhile.
  struct Open_ {
    json* value;
    std::string segment;  // how it is reached from its parent: "Life", "[2]"
  };

  // Takes the path from open_ and key_, so it must run before either moves past the offending
  // value.
  bool Refuse(std::string why) {
    path = PathHere();
    reason = std::move(why);
    return false;
  }

  // Where the next value goes: its parent's segments, then its key or index.
  std::string PathHere() const {
    std::string p;
    // Starts at 1 because the root has no segment. With the root, "components" and "[0]" open and
    // key_ "Life", the result is "components[0].Life".
    for (size_t i = 1; i < open_.size(); ++i) p = JoinField(p, open_[i].segment);
    if (!open_.empty()) p = JoinField(p, NextSegment());
    return p;
  }
  std::string NextSegment() const {
    const json& parent = *open_.back().value;
    // An array's size before the insertion is the index of the coming value.
    return parent.is_array() ? fmt::format("[{}]", parent.size()) : key_;
  }

  // Stores the value in the innermost open container, or as the root when none is open, and
  // returns its final address so that Open can go on filling it.
  json* Place(json&& v) {
    if (open_.empty()) {
      root = std::move(v);
      return &root;
    }
    json& parent = *open_.back().value;
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    // key() has refused duplicates, so this creates an entry and does not overwrite one.
    return &(parent[key_] = std::move(v));
  }

  bool Add(json&& v) {
    Place(std::move(v));
    return true;
  }

  bool Open(json&& container) {
    // Tested before the container is placed: with a limit of 64, the 64th nested container is
    // accepted and the 65th refused.
    if (static_cast<int>(open_.size()) >= limits_.maxDepth) {
      Refuse(fmt::format("nested more than {} levels deep", limits_.maxDepth));
      // The path down to there is the same few steps over and over; its start says where.
      path = Excerpt(path);
      return false;
    }
    // Must come before Place, which grows the parent array: the first element would otherwise be
    // called "[1]" instead of "[0]".
    std::string segment = open_.empty() ? std::string() : NextSegment();
    json* placed = Place(std::move(container));
    open_.push_back({placed, std::move(segment)});
    return true;
  }

  bool Close() {
    // key_ needs no restoring, as the next value in an enclosing object is preceded by its own
    // key.
    open_.pop_back();
    return true;
  }

  const JsonLimits& limits_;
  std::vector<Open_> open_;
  std::string key_;
};

}  // namespace

// The limit counts bytes, and the dots come on top of it. The cut steps back while the first
// dropped byte continues a character: with a limit of 4, "abcéx" has the second byte of "é" at
// index 4, so the result is "abc...".
std::string Excerpt(std::string_view text, size_t maxChars) {
  if (text.size() <= maxChars) return std::string(text);
  // Cut on a character boundary of UTF-8, so the message stays printable.
  size_t cut = maxChars;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

json ParseJson(std::string_view text, const std::string& file, const JsonLimits& limits) {
  StrictBuilder builder(limits);
  bool ok = false;
  try {
    // The final true makes the parser refuse anything but whitespace after the document.
    ok = json::sax_parse(text.begin(), text.end(), &builder, json::input_format_t::json, true);
  } catch (const json::exception& e) {  // not expected with a SAX handler, but never let one escape
    throw ContentError(file, "", "", std::string("not valid JSON: ") + Excerpt(e.what(), 160));
  }
  if (!ok) throw ContentError(file, "", builder.path, builder.reason.empty() ? "not valid JSON" : builder.reason);
  return std::move(builder.root);
}

json ReadJsonFile(const std::filesystem::path& path, const std::string& shownName, const JsonLimits& limits) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(shownName, "", "", "cannot be read");
  std::stringstream text;
  // An empty file adds nothing here, and ParseJson then refuses the empty text as invalid JSON.
  text << in.rdbuf();
  if (in.bad()) throw ContentError(shownName, "", "", "cannot be read");
  return ParseJson(text.str(), shownName, limits);
}

// An end left at the largest double counts as no limit and goes unmentioned, so Above(5) reads "a
// number above 5". The short "from ... to" form is kept for two included ends.
std::string NumberRange::Describe() const {
  const bool hasMin = min > -std::numeric_limits<double>::max();
  const bool hasMax = max < std::numeric_limits<double>::max();
  if (hasMin && hasMax && minIncluded && maxIncluded) return fmt::format("a number from {} to {}", min, max);
  std::string s = "a number";
  if (hasMin) s += fmt::format(" {} {}", minIncluded ? "of at least" : "above", min);
  if (hasMin && hasMax) s += " and";
  if (hasMax) s += fmt::format(" {} {}", maxIncluded ? "of at most" : "below", max);
  return s;
}

// Keeps the address of the value, not a copy, so a temporary must not be passed.
JsonReader::JsonReader(const json& value, std::string file, std::string object, std::string field)
    : value_(&value), file_(std::move(file)), object_(std::move(object)), field_(std::move(field)) {}

void JsonReader::Fail(const std::string& reason) const { throw ContentError(file_, object_, field_, reason); }

void JsonReader::FailAt(std::string_view key, const std::string& reason) const {
  throw ContentError(file_, object_, JoinField(field_, key), reason);
}

std::string JsonReader::Kind() const {
  // Only simple values are quoted. Lists and objects are just named, which avoids dumping a whole
  // subtree into a message.
  if (value_->is_primitive() && !value_->is_null()) {
    const std::string shown = value_->dump();
    return KindOf(*value_) + " (" + Excerpt(shown, 40) + ")";
  }
  return KindOf(*value_);
}

bool JsonReader::Bool() const {
  if (!value_->is_boolean()) Fail("expected true or false, got " + Kind());
  return value_->get<bool>();
}

double JsonReader::Number(NumberRange range) const {
  // Whole numbers pass as well, so 3 is as good as 3.0.
  if (!value_->is_number()) Fail("expected " + range.Describe() + ", got " + Kind());
  const double x = value_->get<double>();
  if (!std::isfinite(x) || !range.Contains(x)) Fail("expected " + range.Describe() + ", got " + Excerpt(value_->dump(), 40));
  return x;
}

float JsonReader::Float(NumberRange range) const {
  const double x = Number(range);
  const double magnitude = std::fabs(x);
  // Compared as doubles, because converting first would already have lost the value.
  if (magnitude > std::numeric_limits<float>::max())
    Fail("got " + Excerpt(value_->dump(), 40) + ", too large for this field");
  // min() is the smallest normal float, about 1.2e-38, so 1e-40 is refused although a float could
  // hold it with reduced precision. An exact 0 passes.
  if (magnitude != 0 && magnitude < std::numeric_limits<float>::min())
    Fail("got " + Excerpt(value_->dump(), 40) + ", too close to 0 for this field (write 0, or a larger number)");
  return static_cast<float>(x);
}

int64_t JsonReader::Whole(int64_t min, int64_t max) const {
  // Limits that only say "what an int holds" go unsaid.
  const bool anyLow = min <= std::numeric_limits<int32_t>::min(), anyHigh = max >= std::numeric_limits<int32_t>::max();
  // Int(0) leaves the upper end at the int limit, so the message says "a whole number of at least
  // 0".
  const std::string expected = anyLow && anyHigh ? "a whole number"
                               : anyHigh         ? fmt::format("a whole number of at least {}", min)
                               : anyLow          ? fmt::format("a whole number of at most {}", max)
                                                 : fmt::format("a whole number from {} to {}", min, max);
  // Goes by how the number is written: 2.0 is stored as a floating-point value and refused.
  if (!value_->is_number_integer()) Fail("expected " + expected + ", got " + Kind());
  // Values above the int64_t maximum would wrap in the conversion below: 18446744073709551615
  // would become -1 and could pass the range check.
  if (value_->is_number_unsigned() && value_->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    Fail("expected " + expected + ", got " + value_->dump());
  const int64_t x = value_->get<int64_t>();
  if (x < min || x > max) Fail("expected " + expected + ", got " + value_->dump());
  return x;
}

std::string JsonReader::Text(bool mayBeEmpty) const {
  if (!value_->is_string()) Fail(std::string(mayBeEmpty ? "expected a text" : "expected a text that is not empty") + ", got " + Kind());
  const std::string& s = value_->get_ref<const std::string&>();
  if (!mayBeEmpty && s.empty()) Fail("expected a text that is not empty");
  return s;
}

// The result follows the order of names, so reordering a caller's list changes what each index
// means. Matching is exact, including case.
size_t JsonReader::Choice(std::initializer_list<std::string_view> names) const {
  std::string list;
  size_t i = 0;
  // i is already incremented when compared with the size, so the last name gets " or ": three
  // names read "a", "b" or "c".
  for (std::string_view n : names) list += fmt::format("{}\"{}\"", i++ ? (i == names.size() ? " or " : ", ") : "", n);
  if (value_->is_string()) {
    i = 0;
    for (std::string_view n : names) {
      if (value_->get_ref<const std::string&>() == n) return i;
      ++i;
    }
    Fail("unknown value \"" + Excerpt(value_->get_ref<const std::string&>(), 40) + "\"; expected " + list);
  }
  Fail("expected " + list + ", got " + Kind());
}

void JsonReader::ExpectObject(std::string_view what) const {
  if (!value_->is_object()) Fail("expected " + std::string(what) + ", got " + Kind());
}

void JsonReader::OnlyKeys(std::initializer_list<std::string_view> known) const {
  // Keys exist only on objects, so the kind is settled before iterating. The first unknown key
  // found ends the check.
  ExpectObject();
  for (auto it = value_->begin(); it != value_->end(); ++it) {
    bool found = false;
    for (std::string_view k : known) found = found || it.key() == k;
    if (found) continue;
    std::string list;
    for (std::string_view k : known) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", k);
    FailAt(Excerpt(it.key(), 40), "unknown key; known here: " + list);
  }
}

bool JsonReader::Has(std::string_view key) const {
  ExpectObject();
  return value_->find(key) != value_->end();
}

JsonReader JsonReader::Required(std::string_view key, std::string_view hint) const {
  ExpectObject();
  auto it = value_->find(key);
  // The hint follows "missing" directly and has to bring its own leading space or punctuation.
  if (it == value_->end()) FailAt(key, "missing" + std::string(hint));
  return Child(JoinField(field_, key), *it);
}

// Only an absent key gives nullopt. A key set to null yields a reader, whose typed reads then
// refuse it as "nothing".
std::optional<JsonReader> JsonReader::Optional(std::string_view key) const {
  ExpectObject();
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return Child(JoinField(field_, key), *it);
}

float JsonReader::OptionalFloat(std::string_view key, float fallback, NumberRange range) const {
  auto v = Optional(key);
  // The fallback is returned as it is, without a check against the range.
  return v ? v->Float(range) : fallback;
}

bool JsonReader::OptionalBool(std::string_view key, bool fallback) const {
  auto v = Optional(key);
  return v ? v->Bool() : fallback;
}

void JsonReader::ExpectArray(std::string_view what) const {
  if (!value_->is_array()) Fail("expected " + std::string(what) + ", got " + Kind());
}

size_t JsonReader::Size() const {
  // The library reports size 1 for a plain number or text, so other kinds are refused first.
  ExpectArray();
  return value_->size();
}

JsonReader JsonReader::operator[](size_t index) const {
  ExpectArray();
  // The library does not check the index of a const array, so it is checked here.
  if (index >= value_->size()) Fail(fmt::format("has no entry {}", index));
  return Child(fmt::format("{}[{}]", field_, index), (*value_)[index]);
}

// Clears the field path, so "parts[0].volume" is reported as "volume" under the new object name.
JsonReader JsonReader::Within(std::string object) const { return JsonReader(*value_, file_, std::move(object), ""); }

JsonReader JsonReader::Child(std::string field, const json& value) const {
  return JsonReader(value, file_, object_, std::move(field));
}

}  // namespace engine
