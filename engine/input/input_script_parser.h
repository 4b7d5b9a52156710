#pragma once
// Reads an input script (see input_script.h for the format) into timed lines, checking each line and
// the raw touches' sequence (no touch begins twice, none moves or ends without having begun).
#include <filesystem>
#include <istream>
#include <map>
#include <string>

#include "engine/core/json_reader.h"
#include "engine/input/input_script.h"

namespace engine {

class InputScriptParser {
 public:
  // Reads a line of the caller's kind (the whole line, "t" included) and returns what to do at the
  // line's time. The reader names the line: refuse through it (line.Required("count").Int(1, 1000),
  // line.OnlyKeys({...}), line.Fail("...")) and the refusal reads "script: line 4: count: ...".
  using LineReader = std::function<ScriptAction(const JsonReader& line)>;
  // The same over the bare JSON, refusing with InputLineError(reason).
  using LineParser = std::function<ScriptAction(const nlohmann::json& line)>;

  // Lines holding `key` go to `parser`, e.g. AddLineKind("spawn", ...) for {"t": 1, "spawn": "Soldier"}.
  void AddLineKind(std::string key, LineReader parser);
  void AddLineKind(std::string key, LineParser parser);

  // Throws InputScriptError. `source` names the input in messages.
  InputScript Parse(std::istream& in, const std::string& source) const;
  InputScript ParseFile(const std::filesystem::path& file) const;

 private:
  std::map<std::string, LineReader> kinds_;
};

}  // namespace engine
