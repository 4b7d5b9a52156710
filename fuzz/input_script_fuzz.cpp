// An input script (--input FILE), with a caller's line kind read through the JSON reader as the
// game's spawn lines are.
#include <sstream>
#include <string>

#include "engine/input/input_script_parser.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::InputScriptParser parser;
  parser.AddLineKind("spawn", [](const engine::JsonReader& line) -> engine::ScriptAction {
    line.OnlyKeys({"t", "spawn", "count"});
    line.Required("spawn").Text();
    if (auto count = line.Optional("count")) count->Int(1, 1000);
    return [] {};
  });
  std::istringstream in{std::string(fuzz::Text(data, size))};
  try {
    parser.Parse(in, "fuzz.jsonl");
  } catch (const engine::InputScriptError&) {
  }
  return 0;
}
