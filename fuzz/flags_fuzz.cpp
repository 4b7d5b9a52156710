// The command line: the input's lines are the arguments.
#include <string>
#include <vector>

#include "app/common/run_options.h"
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
  std::vector<std::pair<std::string, std::string>> extraValues;
  std::string error;
  const std::vector<app::FlagDefinition> extra = {{"trace", true, ""}, {"json", false, ""}};
  app::ParseRunOptions(static_cast<int>(argv.size()), argv.data(), extra, options, extraValues, error);
  return 0;
}
