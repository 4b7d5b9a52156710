/*
 * Builds the jagged line of a bolt and spreads its sparks over it. Generate fills one point list
 * and gives it to the line renderers; PlaceSparks later reads the points back from the first
 * renderer, so it needs a line that has been generated.
 */
#include "game/spells/lightning_line_render.h"

#include <cmath>

#include "engine/core/random.h"

namespace game {

void LightningLineRender::Generate() {
  engine::Random& random = engine::Random::Cosmetic();
  const int n = PositionCount;
  // With 5 points from 0 to -10 the step is 2: the inner points start from -2, -4 and -6, each
  // pushed up to ZNoise further down, and the last lies exactly at -10.
  const float step = std::abs(StartPosition - EndPosition) / static_cast<float>(n);
  points_.resize(static_cast<size_t>(n));
  points_[0] = {0, 0, StartPosition};
  for (int k = 1; k <= n - 2; ++k)
    points_[static_cast<size_t>(k)] = {random.Range(-XNoise, XNoise), 0,
                                       -random.Range(0.0f, ZNoise) - step * static_cast<float>(k)};
  points_[static_cast<size_t>(n - 1)] = {random.Range(-XNoise, XNoise), 0, EndPosition};
  for (const engine::Ref<engine::LineRenderer>& line : LineRenderers)
    if (line) line->SetPositions(points_);
}

void LightningLineRender::PlaceSparks() {
  engine::ParticleSystem* system = ParticleSystem.Get();
  const engine::LineRenderer* line = LineRenderers.empty() ? nullptr : LineRenderers.front().Get();
  if (!system || !line || line->points.size() < 2) return;
  // The line's points and the sparks may live in different spaces: meet in world space.
  const engine::Mat4 lineToSimulation = system->SimulationToWorld().Inverse() * line->PointsToWorld();
  sparks_.resize(static_cast<size_t>(system->ParticleCount()));
  const int count = system->GetParticles(sparks_);
  engine::Random& random = engine::Random::Cosmetic();
  const int segments = static_cast<int>(line->points.size()) - 1;
  for (int i = 0; i < count; ++i) {
    // The upper bound is excluded: 5 points make 4 segments, so s runs from 0 to 3 and s + 1 stays
    // a valid index.
    const size_t s = static_cast<size_t>(random.Range(0, segments));
    const engine::Vec3 a = line->points[s], b = line->points[s + 1];
    sparks_[static_cast<size_t>(i)].position = lineToSimulation.TransformPoint(engine::Lerp(a, b, random.Value()));
  }
  system->SetParticles(std::span<const engine::Particle>(sparks_.data(), static_cast<size_t>(count)));
}

}  // namespace game
