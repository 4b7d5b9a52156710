// The battle's screens in a real window under Xvfb, at a phone's half and full resolution: mission 1
// played by the bot, shot with its HUD during the battle and on the results screen counting up. Where
// each element lies comes from the simulator's dump of the same run at the same moment (the same
// seed and step give the same frame), so the probes follow the content's layout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/render/image.h"

namespace {

const std::string kGame = SKELVANE_WINDOW_GAME;
const std::string kSim = SKELVANE_SIM;
// A tenth of a second a frame keeps the window's software rendering of a minute of play short.
const std::string kBattle = " --mission 1 --player bot --seed 7 --dt 0.1";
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
  return std::string(SKELVANE_BINARY_DIR) + "/screens_" + std::to_string(getpid()) + "_" + name;
}

// The elements shown after `frames` frames, by path: rectangles in reference pixels.
nlohmann::json Dump(int frames) {
  const std::string dump = Temp("dump.json");
  std::string out;
  EXPECT_EQ(Run(kSim + kBattle + " --save-dir " + Temp("sim-save") + " --max-seconds " + std::to_string(frames * kStep) +
                    " --after-battle 60 --ui-dump " + dump,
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
  std::filesystem::remove_all(Temp("sim-save"));
  return elements;
}

engine::PixelImage Shot(int frames, const std::string& window) {
  const std::string shot = Temp(window + ".png");
  std::string out;
  for (int attempt = 0; attempt < 3; ++attempt) {
    out.clear();
    Run("xvfb-run -a -s '-screen 0 1200x2000x24' " + kGame + kBattle + " --save-dir " + Temp("save") + " --frames " +
            std::to_string(frames) + " --window " + window + " --screenshot " + shot,
        &out);
    if (out.find("Xvfb failed to start") == std::string::npos) break;
  }
  engine::PixelImage image;
  std::string error;
  EXPECT_TRUE(engine::ReadPng(shot, image, error)) << error << "\n" << out;
  std::filesystem::remove(shot);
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
bool Dark(engine::Rgba8 p) { return p.r < 60 && p.g < 70 && p.b < 90; }

class BattleScreensWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(BattleScreensWindow, TheHudShowsScoreClockGoldStarsAndSpellSlotsLegibly) {
  const int frames = 150;  // 15 s into the battle
  const nlohmann::json at = Dump(frames);
  const engine::PixelImage image = Shot(frames, GetParam());
  ASSERT_GT(image.width, 0);
  // Light text on the dark bar: some of each label's box is lettering, most of the bar is dark.
  for (const char* label : {"Canvas/OnGamePanel/TopBar/Score", "Canvas/OnGamePanel/TopBar/Clock/Text"})
    EXPECT_GT(Share(image, at, label, White), 0.04) << label;
  EXPECT_GT(Share(image, at, "Canvas/OnGamePanel/TopBar/Gold/Text", Gold), 0.03);
  EXPECT_GT(Share(image, at, "Canvas/OnGamePanel/TopBar", Dark), 0.4);
  for (const char* star : {"Canvas/OnGamePanel/Stars/Star1", "Canvas/OnGamePanel/Stars/Star3"})
    EXPECT_GT(Share(image, at, star, Gold), 0.2) << star;
  for (int slot = 0; slot < 4; ++slot) {
    const std::string path = "Canvas/OnGamePanel/Spells/Slot" + std::to_string(slot);
    ASSERT_TRUE(at.contains(path)) << path;
    EXPECT_GT(at[path]["rect"][1].get<double>(), 0) << "the slot stands on the screen: " << path;
  }
}

TEST_P(BattleScreensWindow, TheResultsScreenShowsVictoryStarsAndItsCountsLegibly) {
  const int frames = 460;  // the results counting up after mission 1 is won
  const nlohmann::json at = Dump(frames);
  ASSERT_TRUE(at.contains("Canvas/GameOverPanel/Victory"));
  const engine::PixelImage image = Shot(frames, GetParam());
  ASSERT_GT(image.width, 0);
  EXPECT_GT(Share(image, at, "Canvas/GameOverPanel/Victory", Gold), 0.08);
  for (const char* star : {"Canvas/GameOverPanel/Stars/Star1", "Canvas/GameOverPanel/Stars/Star2", "Canvas/GameOverPanel/Stars/Star3"})
    EXPECT_GT(Share(image, at, star, Gold), 0.15) << star;  // unlit ones are grey and faded
  EXPECT_GT(Share(image, at, "Canvas/GameOverPanel/Score/Value", White), 0.04);
  EXPECT_GT(Share(image, at, "Canvas/GameOverPanel/Gold", Gold), 0.04);
  EXPECT_GT(Share(image, at, "Canvas/GameOverPanel/Level/Bar/Text", White), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BattleScreensWindow, ::testing::Values("540x960", "1080x1920"),
                         [](const auto& info) { return std::string("at_") + info.param; });

}  // namespace
