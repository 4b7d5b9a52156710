#pragma once
// The C++20 library pieces this code uses that the browser build's standard library (libc++ 13,
// with Emscripten 3.1.6) does not have yet, supplied from what it does have. Include this instead
// of <coroutine> or <bit> for std::bit_cast. With a complete library it only includes the headers.
//
// Known gaps that have no stand-in here, so the code avoids them: floating-point std::to_chars
// (numbers are formatted with fmt), std::format, std::source_location, std::jthread, most of
// <ranges>, and lambdas capturing structured bindings (clang 14 refuses them).
#include <bit>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
// The compiler looks the coroutine machinery up in std first; the same types, under the final names.
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
