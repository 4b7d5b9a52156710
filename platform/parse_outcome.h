#pragma once
// The result of reading a setting from text: the value, or a sentence saying what is wrong with the text.
#include <optional>
#include <string>
#include <utility>

namespace platform {

template <typename T>
class ParseOutcome {
 public:
  static ParseOutcome Success(T value) { return ParseOutcome(std::move(value), {}); }
  static ParseOutcome Failure(std::string error) { return ParseOutcome(std::nullopt, std::move(error)); }

  bool Ok() const { return value_.has_value(); }
  const T& Value() const { return *value_; }
  // Empty when Ok().
  const std::string& Error() const { return error_; }

 private:
  ParseOutcome(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

}  // namespace platform
