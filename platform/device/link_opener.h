#pragma once
// Opens a link (a store page, a "mailto:" address) with whatever the system uses for links. The system
// opener is a program run with the link as its one last argument, never through a shell, so nothing in
// a link is ever read as a command. Its program and leading arguments are a setting, so tests can put
// a program of theirs in its place.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void OpenLink(std::string_view link) = 0;
};

class SystemLinkOpener final : public LinkOpener {
 public:
  // `command` is the program and its leading arguments, e.g. {"xdg-open"}; the link is appended.
  explicit SystemLinkOpener(std::vector<std::string> command) : command_(std::move(command)) {}
  // Returns at once; the opener runs detached and is never waited for. Failure to start it is logged.
  void OpenLink(std::string_view link) override;

 private:
  std::vector<std::string> command_;
};

class RecordingLinkOpener final : public LinkOpener {
 public:
  void OpenLink(std::string_view link) override { opened_.emplace_back(link); }
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace platform
