/*
 * Builds keyed curves and samples them. SetKeys puts the keys in time order and works out the
 * automatic tangents once, so Evaluate only has to find the two keys around a time and blend them.
 * Evaluate's search depends on that order.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Constant(float value) {
  Curve c;
  c.SetKeys({{0, value}}, CurveInterpolation::Constant);
  return c;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
  Curve c;
  c.SetKeys({{t0, v0}, {t1, v1}}, CurveInterpolation::Linear);
  return c;
}

void Curve::SetKeys(std::vector<CurveKey> keys, CurveInterpolation mode) {
  // Stable, so keys that share a time keep their given order. At exactly that time Evaluate reads
  // the last of them, which makes a pair of such keys a clean step.
  std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  keys_ = std::move(keys);
  mode_ = mode;
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    CurveKey& k = keys_[i];
    if (!k.autoTangents) continue;
    if (n < 2) {
      k.inTangent = k.outTangent = 0;
    } else if (i == 0) {
      k.inTangent = k.outTangent = (keys_[1].value - k.value) / std::max(1e-6f, keys_[1].time - k.time);
    } else if (i == n - 1) {
      k.inTangent = k.outTangent = (k.value - keys_[i - 1].value) / std::max(1e-6f, k.time - keys_[i - 1].time);
    } else {
      const CurveKey& a = keys_[i - 1];
      const CurveKey& b = keys_[i + 1];
      // The slope between the two neighbours: keys (0, 0), (1, 3), (2, 4) give the middle one 4 /
      // 2 = 2. The floor keeps coinciding times from dividing by zero.
      k.inTangent = k.outTangent = (b.value - a.value) / std::max(1e-6f, b.time - a.time);
    }
  }
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  // Written so that a time that is no number (NaN) reads the first key, never past the last.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The early returns above guarantee that a later key exists and that it has a predecessor.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  switch (mode_) {
    case CurveInterpolation::Constant: return a.value;
    case CurveInterpolation::Linear: return a.value + (b.value - a.value) * u;
    case CurveInterpolation::Smooth: break;
  }
  // Tangents are slopes per unit of time, so span scales them to the segment.
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
