#pragma once
// A fault in authored content. The message always names the file, the object path and the field, so a
// designer can find it without a debugger: "content/scenes/Game.json: Castle/Guard1: Guard.Life: expected a number".
#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(const std::string& file, const std::string& objectPath, const std::string& field,
               const std::string& reason)
      : std::runtime_error(Compose(file, objectPath, field, reason)) {}
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}

 private:
  static std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                             const std::string& reason) {
    std::string s = file.empty() ? "<content>" : file;
    s += ": ";
    s += object.empty() ? "<root>" : object;
    if (!field.empty()) s += ": " + field;
    s += ": " + reason;
    return s;
  }
};

// Thrown by codecs with only the reason; the loader adds file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
