#pragma once
// Reads an input script (see input_script.h for the format) into timed lines, checking each line and
// the raw touches' sequence (no touch begins twice, none moves or ends without having begun).
#include <filesystem>
#include <istream>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/input/input_script.h"

namespace engine {

class InputScriptParser {
 public:
  // Reads a line of the caller's kind (the whole line, "t" included); throws InputLineError with the
  // reason if it is wrong, else returns what to do at the line's time.
  using LineParser = std::function<ScriptAction(const nlohmann::json& line)>;

  // Lines holding `key` go to `parser`, e.g. AddLineKind("spawn", ...) for {"t": 1, "spawn": "Soldier"}.
  void AddLineKind(std::string key, LineParser parser);

  // Throws InputScriptError. `source` names the input in messages.
  InputScript Parse(std::istream& in, const std::string& source) const;
  InputScript ParseFile(const std::filesystem::path& file) const;

 private:
  std::map<std::string, LineParser> kinds_;
};

}  // namespace engine
