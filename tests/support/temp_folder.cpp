/*
 * Gives each test a folder of its own and small helpers to write and read files in it. The
 * constructor makes the folder and the destructor deletes it, so paths taken from it are good only
 * while the object lives.
 */
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <sstream>

namespace testsupport {
namespace fs = std::filesystem;

namespace {
// One path element: a purpose such as "Physics/ContentTest.Loads/2" must not make sub-folders that
// the removal of the folder would then miss.
std::string FolderName(std::string_view purpose) {
  std::string name;
  // The cast matters because isalnum is undefined for negative values. "Loads/2" becomes
  // "Loads-2".
  for (char c : purpose) name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '-';
  return name.empty() ? "test" : name;
}
}  // namespace

TempFolder::TempFolder(std::string_view purpose) {
  static std::atomic<int> made{0};
  root_ = fs::temp_directory_path() /
          ("skelvane-" + FolderName(purpose) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  // Process ids get reused, so a folder left by an earlier run may bear this name.
  fs::remove_all(root_);
  fs::create_directories(root_);
}

TempFolder::~TempFolder() {
  // The error-code form keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

fs::path TempFolder::Write(const std::string& relative, const std::string& text) const {
  const fs::path file = root_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
