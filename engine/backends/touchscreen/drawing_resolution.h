#pragma once
// How many drawing-buffer pixels a surface gets per point of its size (its density), for a front end
// whose buffer it chooses itself (the browser page). Never more than the game needs to look sharp: the
// screen's own pixels, but no more of them than the reference screen has, since nothing the game draws
// holds finer detail. Lowered when frames run long, so that a device that cannot fill its screen in
// time draws fewer pixels rather than fewer frames, and raised again when they run short; never below
// one pixel a point, under which text blurs.
//
// Drawing time grows with the pixel count, the square of the density: a step aims at the density whose
// frames would take the budget. Steps are judged on several frames at once and held apart, so that one
// slow frame (a scene loading) or the cost of resizing the buffer does not make the density swing.
#include "engine/math/math.h"

namespace engine {

class DrawingResolution {
 public:
  // The frame time the game aims at: a 60 Hz screen's, with a little room for the browser's timing.
  static constexpr double kBudgetSeconds = 1.0 / 50.0;
  static constexpr int kFramesJudged = 10;

  // The density for a surface of `points` (its size in points) on a screen of `deviceRatio` pixels a
  // point, showing a reference screen of `reference` pixels; starts again at the cap.
  void Fit(Vec2 points, float deviceRatio, Vec2 reference);
  // One frame drawn in `seconds`; true when the density changed and the buffer should follow.
  bool FrameTook(double seconds);

  float Density() const { return density_; }
  float Cap() const { return cap_; }
  float Floor() const { return floor_; }

 private:
  float cap_ = 1, floor_ = 1, density_ = 1;
  double secondsJudged_ = 0;
  int framesJudged_ = 0;
};

}  // namespace engine
