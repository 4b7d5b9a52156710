/*
 * Describes AudioSource to the type registry: how to make one, and for each authored field its
 * name, its codec and how to find its address. Volume and pitch go through a float codec with
 * limits, so a value outside them stops the load; the other fields use the shared codec of their
 * type.
 */
#include "engine/audio/register.h"

#include <fmt/format.h>

#include "engine/audio/audio_clip_field.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/output_group_field.h"

namespace engine {
namespace {

// A number that content may only set within [min, max].
class RangeCodec final : public FieldTraits<float> {
 public:
  RangeCodec(float min, float max) : min_(min), max_(max) {}
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override {
    FieldTraits<float>::Load(value, field, ctx);
    const float v = *static_cast<float*>(field);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused
    // too. The field already holds the refused value when this throws.
    if (!(v >= min_ && v <= max_)) throw FieldError(fmt::format("expected a number from {} to {}, got {}", min_, max_, v));
  }

 private:
  float min_, max_;
};

}  // namespace

void RegisterAudioTypes(TypeRegistry& registry) {
  // Static because each FieldInfo keeps a bare pointer to its codec, which must outlive this call.
  static const RangeCodec volume(0.0f, 1.0f);
  static const RangeCodec pitch(Mixer::kMinPitch, Mixer::kMaxPitch);
  TypeInfo& source = registry.Add("AudioSource", TypeKind::Component, typeid(AudioSource));
  source.makeComponent = [] { return std::unique_ptr<Component>(new AudioSource()); };
  auto field = [&](const char* name, const FieldCodec& codec, auto AudioSource::*member) {
    FieldInfo info;
    info.name = name;
    info.codec = &codec;
    info.address = [member](void* object) -> void* { return &(static_cast<AudioSource*>(object)->*member); };
    source.fields.push_back(std::move(info));
  };
  field("clip", CodecFor<AudioClipPtr>(), &AudioSource::clip_);
  field("volume", volume, &AudioSource::volume_);
  field("pitch", pitch, &AudioSource::pitch_);
  field("loop", CodecFor<bool>(), &AudioSource::loop_);
  field("playOnActivate", CodecFor<bool>(), &AudioSource::playOnActivate_);
  field("output", CodecFor<OutputGroup>(), &AudioSource::output_);
}

}  // namespace engine
