// The simulator's command line: the input's lines are the arguments, read through the shared run
// options and then the progression flags, the ones of its own with values to check (its --ui-dump
// only names a file).
#include <string>
#include <utility>
#include <vector>

#include "app/common/run_options.h"
#include "app/sim/progression_flags.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"skelvane-sim"};
  std::string arg;
  for (char c : fuzz::Text(data, size)) {
    if (c == '\n') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += c;
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  app::RunOptions options;
  std::vector<std::pair<std::string, std::string>> extra;
  std::string error;
  if (!app::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), app::ProgressionFlags(), options, extra, error))
    return 0;
  app::ProgressionSetup progression;
  for (const auto& [name, value] : extra)
    if (!app::ParseProgressionFlag(name, value, progression, error)) return 0;
  return 0;
}
