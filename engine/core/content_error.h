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
      : std::runtime_error(Compose(file, objectPath, field, reason)),
        file_(file),
        object_(objectPath),
        field_(field),
        reason_(reason) {}
  explicit ContentError(const std::string& message) : std::runtime_error(message), reason_(message) {}

  const std::string& file() const { return file_; }
  const std::string& objectPath() const { return object_; }
  const std::string& field() const { return field_; }
  const std::string& reason() const { return reason_; }

 private:
  static std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                             const std::string& reason) {
    std::string s = file.empty() ? "<content>" : file;
    // A fault of the whole file names no object; one of a field at the top names "<root>".
    if (!object.empty() || !field.empty()) s += ": " + (object.empty() ? std::string("<root>") : object);
    if (!field.empty()) s += ": " + field;
    s += ": " + reason;
    return s;
  }

  std::string file_, object_, field_, reason_;
};

// Thrown by codecs with only the reason; the loader adds file, object and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
