#include "engine/backends/touchscreen/drawing_resolution.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frames below this share of the budget leave room for more pixels.
constexpr double kRoomyShare = 0.6;
// One step changes the pixel count by at most these factors of the density.
constexpr float kLargestDrop = 0.5f;
constexpr float kLargestRise = 1.25f;

}  // namespace

void DrawingResolution::Fit(Vec2 points, float deviceRatio, Vec2 reference) {
  const float sharp = points.x > 0 && points.y > 0 ? std::max(reference.x / points.x, reference.y / points.y) : 1.0f;
  cap_ = std::max(1.0f, std::min(deviceRatio, sharp));
  floor_ = std::min(1.0f, cap_);
  density_ = cap_;
  secondsJudged_ = 0;
  framesJudged_ = 0;
}

bool DrawingResolution::FrameTook(double seconds) {
  secondsJudged_ += seconds;
  if (++framesJudged_ < kFramesJudged) return false;
  const double average = secondsJudged_ / framesJudged_;
  secondsJudged_ = 0;
  framesJudged_ = 0;
  float wanted = density_;
  if (average > kBudgetSeconds)
    wanted = density_ * std::max(kLargestDrop, static_cast<float>(std::sqrt(kBudgetSeconds / average)));
  else if (average < kBudgetSeconds * kRoomyShare)
    wanted = density_ * kLargestRise;
  wanted = std::clamp(wanted, floor_, cap_);
  if (std::fabs(wanted - density_) < 0.01f) return false;
  density_ = wanted;
  return true;
}

}  // namespace engine
