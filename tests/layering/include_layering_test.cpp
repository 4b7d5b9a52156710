// Dependencies point one way: app -> game -> engine, platform. Read from the sources' own #include
// lines, followed through every header of the tree, so an include that reaches a forbidden one by a
// detour counts as well: the engine never reaches the game, the platform or the executables; the
// game never reaches the window, the graphics library or the stores' database; inside the game, each
// folder reaches only those beneath it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
const fs::path kRoot = SKELVANE_SOURCE_DIR;

struct Include {
  std::string name;  // as written, without the quotes or brackets
  bool system;       // <...>
};

// Each header's direct includes, read once.
class IncludeGraph {
 public:
  const std::vector<Include>& Of(const std::string& file) {
    auto found = cache_.find(file);
    if (found != cache_.end()) return found->second;
    static const std::regex kLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> includes;
    std::ifstream in(kRoot / file);
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, kLine)) includes.push_back({m[2].str(), m[1].str() == "<"});
    }
    return cache_[file] = std::move(includes);
  }

  // Every include reached from `file`, each with the chain that reaches it ("a.h -> b.h -> <c.h>").
  std::map<std::string, std::string> Reached(const std::string& file) {
    std::map<std::string, std::string> reached;
    Walk(file, file, reached);
    return reached;
  }

 private:
  void Walk(const std::string& file, const std::string& chain, std::map<std::string, std::string>& reached) {
    for (const Include& include : Of(file)) {
      const std::string key = include.system ? "<" + include.name + ">" : include.name;
      if (reached.count(key)) continue;
      reached[key] = chain + " -> " + key;
      // Quoted includes name files from the top of the tree; those that are not ours are left alone.
      if (!include.system && fs::exists(kRoot / include.name)) Walk(include.name, reached[key], reached);
    }
  }

  std::map<std::string, std::vector<Include>> cache_;
};

std::vector<std::string> SourcesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(fs::relative(entry.path(), kRoot).string());
  }
  return files;
}

// Every chain from a file under `folder` to an include that `forbidden` matches.
std::vector<std::string> Violations(const std::string& folder, const std::regex& forbidden) {
  IncludeGraph graph;
  std::vector<std::string> found;
  for (const std::string& file : SourcesUnder(folder))
    for (const auto& [include, chain] : graph.Reached(file))
      if (std::regex_match(include, forbidden)) found.push_back(chain);
  return found;
}

std::string Listed(const std::vector<std::string>& chains) {
  std::string s;
  for (const std::string& c : chains) s += "  " + c + "\n";
  return s;
}

TEST(IncludeLayering, TheEngineNeverReachesTheGamePlatformOrExecutables) {
  const auto found = Violations("engine", std::regex(R"((game|platform|app)/.*)"));
  EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST(IncludeLayering, PhysicsNeverReachesTheRenderer) {
  // Rays are the maths library's; a physics query has nothing to do with drawing.
  const auto found = Violations("engine/physics", std::regex(R"(engine/(render|scene_render|camera|backends)/.*)"));
  EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST(IncludeLayering, TheGameNeverReachesTheWindowGraphicsOrDatabase) {
  const auto found = Violations("game", std::regex(R"(<(SDL.*|GL/.*|GLES\d?/.*|EGL/.*|KHR/.*|sqlite3\.h)>)"));
  EXPECT_TRUE(found.empty()) << Listed(found);
}

TEST(IncludeLayering, TheGamesOwnFoldersReachOnlyThoseBeneathThem) {
  // From the bottom: the saved state, the game core, then the parts built on the core. Progression
  // (items, the tally, quests) reads the loot record of the core, never the battlefield that credits it.
  // On top the screens: the battle's, then the menus, which lead into a battle and borrow its panels.
  struct Rule {
    const char* folder;
    const char* forbidden;
  };
  const Rule rules[] = {
      {"game/saved_state", R"(game/(?!saved_state/).*)"},
      {"game/core", R"(game/(?!core/|saved_state/).*)"},
      {"game/services", R"(game/(battlefield|gestures|missions|progression|spells|ui)/.*)"},
      {"game/gestures", R"(game/(battlefield|missions|progression|services|spells|ui)/.*)"},
      {"game/progression", R"(game/(battlefield|gestures|missions|services|spells|ui)/.*)"},
      {"game/battlefield", R"(game/(gestures|missions|progression|spells|ui)/.*)"},
      {"game/missions", R"(game/(gestures|spells|ui)/.*)"},
      {"game/spells", R"(game/(missions|ui)/.*)"},
      {"game/ui/battle", R"(game/ui/(?!battle/).*)"},
      {"game/ui/menus", R"(game/ui/(?!battle/|menus/).*)"},
  };
  for (const Rule& rule : rules) {
    const auto found = Violations(rule.folder, std::regex(rule.forbidden));
    EXPECT_TRUE(found.empty()) << rule.folder << ":\n" << Listed(found);
  }
}

TEST(IncludeLayering, TheCheckSeesAnIncludeReachedByADetour) {
  // The game reaches the engine's headers; were the rule for the engine turned on the game's own
  // folder, it would have to find them. A check that finds nothing anywhere would prove nothing.
  EXPECT_FALSE(Violations("game", std::regex(R"(engine/.*)")).empty());
  EXPECT_FALSE(Violations("engine/backends", std::regex(R"(<SDL.*>)")).empty());
  // The game's own rules see a folder above: the spells reach the battlefield.
  EXPECT_FALSE(Violations("game/spells", std::regex(R"(game/(?!spells/|core/).*)")).empty());
}

}  // namespace
