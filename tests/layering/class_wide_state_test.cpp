// A running game's shared state lives in its context (engine/core/context.h): a mutable static data
// member, a function-local static or a variable at namespace scope anywhere in the engine, the
// platform, the game or the executables is refused, unless it is declared in the context form
// (InContext) or is a constant. The few process-wide tables that belong to the program rather than to
// a game are listed below, each with its reason. Read from the sources themselves, comments and string
// literals left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = SKELVANE_SOURCE_DIR;

// The program's own, outside any game: "file name" -> why.
const std::map<std::string, std::string> kProcessWide = {
    {"engine/core/context.cpp current", "which context runs: the context form itself"},
    {"engine/core/context.cpp next", "the number of context members declared: the context form itself"},
    {"engine/core/object.cpp r", "the weak-reference table: an object's identity outlives any one game"},
    {"engine/core/reflection.cpp registry", "the type registrations, made once per program"},
    {"engine/animation/animated_property.cpp registry", "the animatable properties, registered with the types"},
    {"engine/core/log.cpp on", "the program's log: whether it echoes to the standard error"},
    {"engine/core/log.cpp messages", "the program's log: its listeners"},
    {"engine/core/routine.cpp pool", "memory for routine frames, reused by any game"},
    {"game/spells/spell_stats.cpp table", "the spells' stats lines, registered with the types"},
    {"app/common/register_all.cpp done", "the type registrations are made once per program"},
    {"app/web/main.cpp page", "the page's one game, reached from the browser's callbacks"},
    {"engine/backends/web/lasting_storage.cpp written", "the page's files are the process's: what was last written back"},
};

// The text with comments and string and character literals blanked (raw strings too), line breaks kept.
std::string Code(const std::string& text) {
  std::string out = text;
  size_t i = 0;
  auto blank = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < text.size()) {
    if (text.compare(i, 2, "//") == 0) {
      size_t end = text.find('\n', i);
      if (end == std::string::npos) end = text.size();
      blank(i, end);
      i = end;
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      end = end == std::string::npos ? text.size() : end + 2;
      blank(i, end);
      i = end;
    } else if (text.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
      const size_t open = text.find('(', i);
      const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
      size_t end = text.find(close, open);
      end = end == std::string::npos ? text.size() : end + close.size();
      blank(i + 1, end);
      i = end;
    } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
      const char quote = text[i];
      size_t k = i + 1;
      while (k < text.size() && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
      blank(i + 1, k);
      i = k + 1;
    } else {
      ++i;
    }
  }
  return out;
}

std::string WithoutTemplateArguments(std::string s) {
  static const std::regex kInner("<[^<>]*>");
  for (std::string before; before != s;) {
    before = s;
    s = std::regex_replace(s, kInner, "");
  }
  return s;
}

bool Constant(const std::string& declaration) {
  return declaration.rfind("constexpr", 0) == 0 || declaration.rfind("const ", 0) == 0 ||
         declaration.rfind("consteval", 0) == 0;
}

bool InContextForm(const std::string& declaration) {
  return declaration.rfind("InContext<", 0) == 0 || declaration.rfind("engine::InContext<", 0) == 0;
}

std::string WithoutSpecifiers(std::string s) {
  static const std::regex kSpecifiers(R"(^(static|inline|thread_local)\s+)");
  for (std::string before; before != s;) {
    before = s;
    s = std::regex_replace(s, kSpecifiers, "");
  }
  return s;
}

// The names of the mutable statics declared in one source text.
std::vector<std::string> MutableStatics(const std::string& text) {
  static const std::regex kStatic(R"(^\s*(?:template\s*<[^>]*>\s*)?static\s+(.*)$)");
  static const std::regex kNotAVariable(
      R"(^(?:(?:namespace|using|typedef|template|class|struct|enum|union|extern|friend|return|public|private|protected)\b|[#{}):]|int main).*)");
  // A type, then a name, then an initialiser or the end of the declaration.
  static const std::regex kVariable(R"(^[\w:]+(?:\s*[\*&]+\s*|\s+)(?:[\w:]+\s*[\*&]+\s*)?(\w+)\s*(?:=|\{|;|\[).*)");
  std::vector<std::string> found;
  std::istringstream lines(Code(text));
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    std::string declaration;
    if (std::regex_match(line, m, kStatic)) {
      declaration = WithoutSpecifiers(m[1].str());
    } else if (!line.empty() && !std::isspace(static_cast<unsigned char>(line[0])) && !std::regex_match(line, kNotAVariable)) {
      declaration = WithoutSpecifiers(line);
    } else {
      continue;
    }
    if (Constant(declaration) || InContextForm(declaration)) continue;
    const std::string plain = WithoutTemplateArguments(declaration);
    if (std::regex_match(plain, m, kVariable)) found.push_back(m[1].str());
  }
  return found;
}

std::vector<std::string> SourcesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(fs::relative(entry.path(), kRoot).generic_string());
  }
  return files;
}

TEST(ClassWideState, NothingMutableOutsideTheContextButTheProgramsOwnTables) {
  std::string refused;
  std::set<std::string> listedAndFound;
  for (const char* folder : {"engine", "platform", "game", "app"}) {
    for (const std::string& file : SourcesUnder(folder)) {
      std::ifstream in(kRoot / file);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      for (const std::string& name : MutableStatics(text)) {
        const std::string key = file + " " + name;
        if (kProcessWide.count(key))
          listedAndFound.insert(key);
        else
          refused += "  " + key + "\n";
      }
    }
  }
  EXPECT_TRUE(refused.empty()) << "mutable state outside the context (declare it as engine::InContext<T>):\n" << refused;
  // A table entry whose static has gone would excuse the next one of that name.
  for (const auto& [key, why] : kProcessWide) EXPECT_TRUE(listedAndFound.count(key)) << key << " is no longer there";
}

TEST(ClassWideState, TheScanTellsMutableStaticsFromConstantsFunctionsAndTheContextForm) {
  struct Case {
    const char* source;
    std::vector<std::string> refused;
  };
  const Case cases[] = {
      {"struct A {\n  static inline engine::Event<int> OnChanged;\n};\n", {"OnChanged"}},
      {"class A {\n  static inline std::vector<Unit*> spawns;\n  static int count_;\n};\n", {"spawns", "count_"}},
      {"struct A {\n  static inline bool raised = false;\n  static inline Vec2 size_{1080, 1920};\n};\n", {"raised", "size_"}},
      {"World*& Current() {\n  static World* w = nullptr;\n  return w;\n}\n", {"w"}},
      {"namespace {\nint frames = 0;\nstd::map<int, Foo> table;\nPage page;\n}\n", {"frames", "table", "page"}},
      {"inline Foo* current = nullptr;\n", {"current"}},
      // What may stay: constants, functions, the context form, and what only comments and texts say.
      {"struct A {\n  static constexpr int kMax = 3;\n  static const std::string kName;\n  static T* Instance() { return x; }\n"
       "  static std::map<int, Pool>& pools();\n  static void Spawn(const T& t, int n = 1,\n      int m = 2);\n};\n",
       {}},
      {"struct A {\n  static inline engine::InContext<engine::Event<>> OnNewGame;\n};\n"
       "World*& Current() {\n  static InContext<World*> w{nullptr};\n  return w();\n}\n",
       {}},
      {"constexpr float kStep = 1.0f / 60;\nconst char* const kNames[] = {\"a\"};\nnamespace fs = std::filesystem;\n"
       "using Rank = std::vector<int>;\nint Run(int argc, char** argv);\nWorld& World::Get() {\n",
       {}},
      {"// static int count;\n/* int frames = 0; */\nconst char* kShader = R\"(\nuniform float u_time;\n)\";\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MutableStatics(c.source), c.refused) << c.source;
}

}  // namespace
