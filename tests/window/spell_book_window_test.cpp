// The spell book in a real window under Xvfb, at a phone's half and full resolution, on a fresh
// install opened from the main menu: the tap's page (rows, headings, padlocks, rank gems) and the
// details of a spell not owned (its description, every rank's statistics, the price, "Purchase").
// Where each element lies comes from the simulator's dump of the same input at the same frame.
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
  return std::string(SKELVANE_BINARY_DIR) + "/book_" + std::to_string(getpid()) + "_" + name;
}

struct Screen {
  const char* name;
  std::string input;  // input lines
  int frames;
};

// Past the loading screen and the title, through the first-start screen and the main menu's button.
const std::string kToTheBook =
    R"({"t": 3.0, "ui": "tap", "path": "Canvas/FirstFading"})"
    "\n"
    R"({"t": 4.0, "ui": "tap", "path": "Canvas/HidleFirstStartPanel/Card/Begin"})"
    "\n"
    R"({"t": 5.0, "ui": "tap", "path": "Canvas/HidlePanel/Buttons/SpellBook"})"
    "\n";
const std::string kPage = "Canvas/SpellBookPanel/Frame/Pages/Page0/Viewport/Content/";

const Screen kTapPage{"page", kToTheBook, 62};
const Screen kDetails{"details", kToTheBook + R"({"t": 6.0, "ui": "tap", "path": "Canvas/SpellBookPanel/Frame/Pages/Page0/Viewport/Content/HealingCircle"})" + "\n", 72};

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
  const std::string shot = std::string(SKELVANE_BINARY_DIR) + "/book_" + screen.name + "_" + window + ".png";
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

bool Grey(engine::Rgba8 p) { return p.r > 140 && p.g > 140 && p.b > 150 && p.r < 215; }

class SpellBookWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(SpellBookWindow, ThePageShowsItsTabsRowsHeadingsAndLocksLegibly) {
  const nlohmann::json at = Dump(kTapPage);
  ASSERT_TRUE(at.contains(kPage + "Strike/Name"));
  EXPECT_FALSE(at.contains("Canvas/HidlePanel/Buttons/Missions"));
  const engine::PixelImage image = Shot(kTapPage, GetParam());
  ASSERT_GT(image.width, 0);
  EXPECT_GT(Share(image, at, "Canvas/SpellBookPanel/Title", Gold), 0.03);
  for (const char* tab : {"Tab0", "Tab1", "Tab2", "Tab3"})
    EXPECT_GT(Share(image, at, std::string("Canvas/SpellBookPanel/Tabs/") + tab + "/Label", White), 0.03) << tab;
  for (const char* row : {"Strike", "HealingCircle", "FallingStar"})
    EXPECT_GT(Share(image, at, kPage + row + "/Name", White), 0.04) << row;
  for (const char* heading : {"Level2", "Level3"}) EXPECT_GT(Share(image, at, kPage + heading + "/Back/Text", Gold), 0.04) << heading;
  EXPECT_GT(Share(image, at, kPage + "HealingCircle/Icon/Lock", Gold), 0.2);
  EXPECT_GT(Share(image, at, kPage + "HealingCircle/Price/Text", White), 0.012);
  EXPECT_GT(Share(image, at, kPage + "Strike/Dots/Slot0/Dot", Gold), 0.06);
}

TEST_P(SpellBookWindow, TheDetailsShowTheDescriptionEveryRanksStatisticsAndThePurchaseButton) {
  const nlohmann::json at = Dump(kDetails);
  ASSERT_TRUE(at.contains("Canvas/SpellPanel/Name"));
  const engine::PixelImage image = Shot(kDetails, GetParam());
  ASSERT_GT(image.width, 0);
  EXPECT_GT(Share(image, at, "Canvas/SpellPanel/Name", Gold), 0.05);
  EXPECT_GT(Share(image, at, "Canvas/SpellPanel/Description", White), 0.007);
  EXPECT_GT(Share(image, at, "Canvas/SpellPanel/Buy/Text", White), 0.04);
  // A block's lines share their paths: the dump holds the last of each kind (the bottom statistic).
  for (const char* rank : {"Rank1", "Rank2", "Rank3"}) {
    const std::string stats = std::string("Canvas/SpellPanel/Ranks/") + rank + "/Stats/";
    EXPECT_GT(Share(image, at, stats + "SpellStatValue(Clone)/Text", White), 0.008) << rank;
    EXPECT_GT(Share(image, at, stats + "SpellStatLabel(Clone)/Text", Grey), 0.008) << rank;
    EXPECT_GT(Share(image, at, stats + "SpellStatPrice(Clone)/Text", Gold), 0.04) << rank;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SpellBookWindow, ::testing::Values("540x960", "1080x1920"),
                         [](const auto& info) { return std::string("at_") + info.param; });

}  // namespace
