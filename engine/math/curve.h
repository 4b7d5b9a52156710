#pragma once
// A keyed curve: value over time with smooth (Hermite), linear or constant interpolation between keys.
// Outside its keys it holds the first or last value. Authored as a number (a constant), as a range
// [min, max] or {"min": .., "max": ..} (which reads its upper bound), or as {"keys": [[t, v], ...]}.
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  bool autoTangents = true;  // tangents derived from the neighbours (authored keys without tangents)
};

enum class CurveInterpolation { Smooth, Linear, Constant };

class Curve {
 public:
  Curve() = default;
  static Curve Constant(float value);
  static Curve Linear(float t0, float v0, float t1, float v1);

  // Keys must be sorted by time; SetKeys sorts them and computes automatic tangents.
  void SetKeys(std::vector<CurveKey> keys, CurveInterpolation mode = CurveInterpolation::Smooth);
  const std::vector<CurveKey>& Keys() const { return keys_; }
  CurveInterpolation Mode() const { return mode_; }

  float Evaluate(float time) const;
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool Empty() const { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
  CurveInterpolation mode_ = CurveInterpolation::Smooth;
};

}  // namespace engine
