#pragma once
// What every harness here shares: the libFuzzer entry point each one defines, and the rule that a
// refusal (a ContentError, or a flag error) is the right answer to bad input, while anything else
// escaping (another exception, a crash, a sanitizer report) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
