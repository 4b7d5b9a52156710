// The menus in a real window under Xvfb, at a phone's half and full resolution, on a fresh install:
// the main menu, the mission list dragged up to its middle, and mission 1's briefing. Where each
// element lies comes from the simulator's dump of the same input at the same frame (the same step
// gives the same frame), so the probes follow the content's layout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/image.h"

namespace {

const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kSim = SKELVANE_SIM;
constexpr double kStep = 0.1;

int Run(const std::string& command, std::string* output = nullptr) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 512> buffer;
  while (fgets(buffer.data(), buffer.size(), pipe))
    if (output) *output += buffer.data();
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Temp(const std::string& name) {
  return std::string(SKELVANE_BINARY_DIR) + "/menus_" + std::to_string(getpid()) + "_" + name;
}

struct Screen {
  const char* name;
  std::string input;  // input lines
  int frames;
};

// Past the loading screen and the title, through the first-start screen into the main menu.
const std::string kToTheMenu =
    R"({"t": 3.0, "ui": "tap", "path": "Canvas/FirstFading"})"
    "\n"
    R"({"t": 4.0, "ui": "tap", "path": "Canvas/HidleFirstStartPanel/Card/Begin"})"
    "\n";
const std::string kToTheList = kToTheMenu + R"({"t": 5.0, "ui": "tap", "path": "Canvas/HidlePanel/Buttons/Missions"})" + "\n";

const Screen kMainMenu{"main_menu", kToTheMenu, 55};
// Three drags down the list, each most of a view's height, bring the thirty missions' middle into view.
const Screen kListMiddle{"mission_list", kToTheList +
R"({"t": 6.0, "gesture": "swipe", "fingers": 1, "from": [540, 1400], "to": [540, 700], "duration": 0.6})" "\n"
R"({"t": 6.8, "gesture": "swipe", "fingers": 1, "from": [540, 1400], "to": [540, 700], "duration": 0.6})" "\n"
R"({"t": 7.6, "gesture": "swipe", "fingers": 1, "from": [540, 1400], "to": [540, 700], "duration": 0.6})" "\n"
    , 110};
const Screen kBriefing{"briefing",
                       kToTheList + R"({"t": 6.0, "ui": "tap", "path": "Canvas/LevelsPanel/List/Viewport/Content/Mission1"})" + "\n",
                       75};

std::string InputFile(const Screen& screen) {
  const std::string file = Temp(std::string(screen.name) + ".jsonl");
  std::ofstream(file) << screen.input;
  return file;
}

// The elements shown at the screen's last frame, by path: rectangles in reference pixels.
nlohmann::json Dump(const Screen& screen) {
  const std::string dump = Temp("dump.json"), input = InputFile(screen);
  std::string out;
  EXPECT_EQ(Run(kSim + " --dt 0.1 --input " + input + " --save-dir " + Temp("sim-save") + " --max-seconds " +
                    std::to_string(screen.frames * kStep - kStep / 2) + " --ui-dump " + dump,
                &out),
            0)
      << out;
  std::ifstream in(dump);
  nlohmann::json elements = nlohmann::json::object();
  if (in) {
    const nlohmann::json parsed = nlohmann::json::parse(in);
    for (const auto& e : parsed["elements"]) elements[e["path"].get<std::string>()] = e;
  }
  std::filesystem::remove(dump);
  std::filesystem::remove(input);
  std::filesystem::remove_all(Temp("sim-save"));
  return elements;
}

// The window's shot, kept in the build tree for a person to look at.
engine::PixelImage Shot(const Screen& screen, const std::string& window) {
  const std::string shot = std::string(SKELVANE_BINARY_DIR) + "/menus_" + screen.name + "_" + window + ".png";
  const std::string input = InputFile(screen);
  std::string out;
  for (int attempt = 0; attempt < 3; ++attempt) {
    out.clear();
    Run("xvfb-run -a -s '-screen 0 1200x2000x24' " + kGame + " --dt 0.1 --input " + input + " --save-dir " + Temp("save") +
            " --frames " + std::to_string(screen.frames) + " --window " + window + " --screenshot " + shot,
        &out);
    if (out.find("Xvfb failed to start") == std::string::npos) break;
  }
  engine::PixelImage image;
  std::string error;
  EXPECT_TRUE(engine::ReadPng(shot, image, error)) << error << "\n" << out;
  std::filesystem::remove(input);
  std::filesystem::remove_all(Temp("save"));
  return image;
}

// The share of the element's pixels (its rectangle, reference pixels from the bottom left) that pass.
double Share(const engine::PixelImage& image, const nlohmann::json& shown, const std::string& path,
             const std::function<bool(engine::Rgba8)>& pass) {
  if (!shown.contains(path) || image.width == 0) return 0;
  const nlohmann::json& element = shown[path];
  const double scale = image.width / 1080.0;
  const auto& r = element["rect"];
  const int x0 = static_cast<int>(r[0].get<double>() * scale), x1 = static_cast<int>((r[0].get<double>() + r[2].get<double>()) * scale);
  const int y1 = image.height - static_cast<int>(r[1].get<double>() * scale);
  const int y0 = image.height - static_cast<int>((r[1].get<double>() + r[3].get<double>()) * scale);
  int passed = 0, all = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x, ++all) passed += pass(image.At(x, y));
  return all ? static_cast<double>(passed) / all : 0;
}

bool White(engine::Rgba8 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
bool Gold(engine::Rgba8 p) { return p.r > 200 && p.g > 150 && p.b < 120; }

class MenusWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(MenusWindow, TheMainMenuShowsTheTitleAndItsButtonsLegiblyWithoutTheBattlesHud) {
  const nlohmann::json at = Dump(kMainMenu);
  ASSERT_TRUE(at.contains("Canvas/HidlePanel/Buttons/Missions/Label"));
  EXPECT_FALSE(at.contains("Canvas/OnGamePanel"));
  EXPECT_FALSE(at.contains("Canvas/FirstFading"));
  const engine::PixelImage image = Shot(kMainMenu, GetParam());
  ASSERT_GT(image.width, 0);
  EXPECT_GT(Share(image, at, "Canvas/HidlePanel/Title", Gold), 0.15);
  for (const char* label : {"Canvas/HidlePanel/Buttons/Missions/Label", "Canvas/HidlePanel/Buttons/Leaderboard/Label",
                            "Canvas/PlayerPanel/Level/Text"})
    EXPECT_GT(Share(image, at, label, White), 0.04) << label;
}

TEST_P(MenusWindow, TheMissionListDraggedToItsMiddleShowsRowsWithTitlesLocksAndStars) {
  const nlohmann::json at = Dump(kListMiddle);
  const std::string list = "Canvas/LevelsPanel/List/Viewport/Content/";
  // Dragged away from mission 1 at the bottom: the middle of the thirty missions shows.
  ASSERT_TRUE(at.contains(list + "Mission15/Body/Name"));
  EXPECT_FALSE(at.contains(list + "Mission1/Body"));
  EXPECT_FALSE(at.contains(list + "Mission30/Body"));
  const engine::PixelImage image = Shot(kListMiddle, GetParam());
  ASSERT_GT(image.width, 0);
  for (const char* row : {"Mission14", "Mission15", "Mission16"}) {
    EXPECT_GT(Share(image, at, list + row + "/Body/Name", White), 0.05) << row;
    EXPECT_GT(Share(image, at, list + row + "/Body/Lock", Gold), 0.2) << row;
  }
  EXPECT_GT(Share(image, at, "Canvas/LevelsPanel/Header/Title", Gold), 0.03);
  EXPECT_GT(Share(image, at, "Canvas/LevelsPanel/Survival/Label", White), 0.02);
}

TEST_P(MenusWindow, TheBriefingShowsItsTitleObjectiveRewardsPotionsAndButtons) {
  const nlohmann::json at = Dump(kBriefing);
  const std::string card = "Canvas/PreOnGamePanel/Card/";
  ASSERT_TRUE(at.contains(card + "Title"));
  const engine::PixelImage image = Shot(kBriefing, GetParam());
  ASSERT_GT(image.width, 0);
  EXPECT_GT(Share(image, at, card + "Title", Gold), 0.05);
  EXPECT_GT(Share(image, at, card + "Mission", White), 0.01);
  EXPECT_GT(Share(image, at, card + "Rewards/RewardSlot(Clone)/Text", White), 0.04);
  EXPECT_GT(Share(image, at, card + "Start/Label", White), 0.02);
  EXPECT_GT(Share(image, at, card + "Back/Label", White), 0.02);
  for (const char* slot : {"SlotGold", "SlotExperience", "SlotScore", "SlotCooldown"})
    EXPECT_TRUE(at.contains(card + "Potions/Used/" + slot + "/Description")) << slot;
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenusWindow, ::testing::Values("540x960", "1080x1920"),
                         [](const auto& info) { return std::string("at_") + info.param; });

}  // namespace
