/*
 * Renders short hand-built sounds and measures the samples that come back: peak, zero-crossing
 * rate and level at chosen instants. Note and Sound build the definition, RenderSound turns it
 * into a clip at kRate, and Slice cuts out the stretch to measure. The envelope tests use a 20 Hz
 * square wave, whose magnitude between edges is the envelope itself, so the expected levels follow
 * from straight-line arithmetic.
 */
#include "engine/audio/synth/sound_renderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/audio/audio_test_signals.h"

namespace engine {
namespace {

constexpr int kRate = 48000;

// The default envelope has no attack, decay or release and sustains at full level, so such a note
// lasts exactly its duration.
NoteDefinition Note(Instrument instrument, float hz, float start, float duration, Envelope envelope = {0, 0, 1, 0}) {
  NoteDefinition n;
  n.instrument = instrument;
  n.frequencyHz = hz;
  n.startBeats = start;
  n.durationBeats = duration;
  n.envelope = envelope;
  return n;
}

// At 60 beats per minute a beat is a second, so beats read as seconds below.
SoundDefinition Sound(std::vector<NoteDefinition> notes) {
  // lengthBeats and loop keep their defaults; the clip then runs to the end of the last note's
  // release.
  SoundDefinition s;
  s.name = "test";
  s.tempoBpm = 60.0f;
  s.notes = std::move(notes);
  return s;
}

// Half-open and unchecked: toSeconds must not pass the end of the clip. 0.25 to 0.75 gives samples
// 12000 up to, but not including, 36000.
std::vector<float> Slice(const std::vector<float>& v, double fromSeconds, double toSeconds) {
  return {v.begin() + static_cast<std::ptrdiff_t>(fromSeconds * kRate), v.begin() + static_cast<std::ptrdiff_t>(toSeconds * kRate)};
}

TEST(SoundRenderer, EveryPitchedInstrumentSoundsAtItsNoteForItsLength) {
  for (Instrument instrument : {Instrument::Sine, Instrument::Square, Instrument::Triangle, Instrument::Saw}) {
    SCOPED_TRACE(ToString(instrument));
    AudioClip clip = RenderSound(Sound({Note(instrument, 440.0f, 0.25f, 0.5f)}), kRate);
    EXPECT_EQ(clip.SampleRate(), kRate);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.Frames(), kRate * 3 / 4);
    const auto& s = clip.Samples();
    EXPECT_FLOAT_EQ(test::Peak(Slice(s, 0.0, 0.25)), 0.0f) << "silent before the note starts";
    EXPECT_NEAR(test::ZeroCrossingHz(Slice(s, 0.25, 0.75), kRate), 440.0, 1.0);
    EXPECT_NEAR(test::Peak(s), 1.0f, 0.1f);
  }
}

TEST(SoundRenderer, EnvelopeRisesDecaysHoldsAndReleases) {
  // A slow 20 Hz square, so the envelope can be read off its plateaus (between its edges, every 25 ms).
  auto s = RenderSound(Sound({Note(Instrument::Square, 20.0f, 0.0f, 1.0f, {0.1f, 0.2f, 0.5f, 0.4f})}), kRate).Samples();
  ASSERT_EQ(s.size(), static_cast<size_t>(kRate * 1.4));
  // The magnitude hides the square's alternating sign. Read at 12.5 ms plus a multiple of 25 ms,
  // the middle of a plateau, or the sample may land on an edge.
  auto level = [&](double seconds) { return std::fabs(s[static_cast<size_t>(seconds * kRate)]); };
  EXPECT_NEAR(level(0.0125), 0.125f, 0.001f);
  EXPECT_NEAR(level(0.0625), 0.625f, 0.001f);
  // 0.1125 s into the 0.2 s decay is 0.5625 of the way from 1 to 0.5: 1 - 0.5625 * 0.5 = 0.71875.
  EXPECT_NEAR(level(0.2125), 0.71875f, 0.001f) << "on the way down to the sustain level";
  EXPECT_NEAR(level(0.6125), 0.5f, 0.001f) << "sustained";
  // The release starts at 1 s from 0.5 and takes 0.4 s: 0.5 * (1 - 0.2125 / 0.4) = 0.234375.
  EXPECT_NEAR(level(1.2125), 0.234375f, 0.001f) << "released";
  EXPECT_NEAR(level(1.3875), 0.015625f, 0.001f);
}

TEST(SoundRenderer, ANoteShorterThanItsAttackIsReleasedFromWhereItGot) {
  auto s = RenderSound(Sound({Note(Instrument::Square, 20.0f, 0.0f, 0.05f, {0.1f, 0.0f, 1.0f, 0.1f})}), kRate).Samples();
  auto level = [&](double seconds) { return std::fabs(s[static_cast<size_t>(seconds * kRate)]); };
  EXPECT_NEAR(level(0.0375), 0.375f, 0.001f);
  // The note ends at 0.05 s, half way up its attack. 12.5 ms into the 0.1 s release that leaves
  // 0.5 * (1 - 0.125) = 0.4375; a release from full would read 0.875.
  EXPECT_NEAR(level(0.0625), 0.4375f, 0.001f) << "released from 0.5, the level reached, not from full";
  EXPECT_NEAR(level(0.1125), 0.1875f, 0.001f);
}

TEST(SoundRenderer, SlideGlidesToItsPitchByTheEndOfTheNote) {
  NoteDefinition note = Note(Instrument::Sine, 220.0f, 0.0f, 1.0f);
  note.slideToHz = 880.0f;
  auto s = RenderSound(Sound({note}), kRate).Samples();
  EXPECT_NEAR(test::ZeroCrossingHz(Slice(s, 0.0, 0.05), kRate), 228.0, 8.0);
  // Half way through, equal ratios give 220 * sqrt(4) = 440 Hz, where a glide linear in hertz
  // would give 550.
  EXPECT_NEAR(test::ZeroCrossingHz(Slice(s, 0.45, 0.55), kRate), 440.0, 10.0) << "an even glide in pitch";
  EXPECT_NEAR(test::ZeroCrossingHz(Slice(s, 0.95, 1.0), kRate), 860.0, 25.0);
}

TEST(SoundRenderer, ASlideFromAPitchOfNothingRendersSilenceNotNoNumbers) {
  // The reader refuses such a pitch; the renderer must not read outside its wave tables all the same.
  for (Instrument instrument : {Instrument::Sine, Instrument::Square, Instrument::Triangle, Instrument::Saw, Instrument::Noise}) {
    // A glide by ratio from 0 Hz divides by zero, which could carry a NaN into the samples.
    NoteDefinition note = Note(instrument, 0.0f, 0.0f, 0.1f);
    note.slideToHz = 440.0f;
    const AudioClip clip = RenderSound(Sound({note}), kRate);
    for (float sample : clip.Samples()) ASSERT_TRUE(std::isfinite(sample)) << ToString(instrument);
  }
}

TEST(SoundRenderer, NoiseIsRepeatableAndItsPitchSetsHowBrightItIs) {
  SoundDefinition rumble = Sound({Note(Instrument::Noise, 200.0f, 0.0f, 1.0f)});
  SoundDefinition hiss = Sound({Note(Instrument::Noise, 12000.0f, 0.0f, 1.0f)});
  const auto a = RenderSound(rumble, kRate).Samples();
  // Exact equality: the noise must restart from the same state on each render.
  EXPECT_EQ(a, RenderSound(rumble, kRate).Samples()) << "the same sound on every load";
  const auto b = RenderSound(hiss, kRate).Samples();
  const double low = test::ZeroCrossingHz(a, kRate), high = test::ZeroCrossingHz(b, kRate);
  EXPECT_GT(low, 20.0);
  EXPECT_LT(low, 200.0);
  EXPECT_GT(high, 2000.0);
  EXPECT_GT(test::Peak(a), 0.5f);
}

TEST(SoundRenderer, ALoopWrapsTheTailOfItsLastNoteToItsStart) {
  SoundDefinition s = Sound({Note(Instrument::Square, 20.0f, 1.5f, 0.5f, {0.0f, 0.0f, 1.0f, 0.5f})});
  s.lengthBeats = 2.0f;
  s.loop = true;
  const auto looped = RenderSound(s, kRate).Samples();
  ASSERT_EQ(looped.size(), static_cast<size_t>(2 * kRate));
  // kRate / 80 is 12.5 ms. The note ends at 2 s, which is also the loop length, so its 0.5 s
  // release lands on the start: 1 - 0.0125 / 0.5 = 0.975.
  EXPECT_NEAR(std::fabs(looped[kRate / 80]), 0.975f, 0.001f) << "the release goes on from the start";
  EXPECT_NEAR(std::fabs(looped[kRate / 80 + kRate / 4]), 0.475f, 0.001f);
  EXPECT_FLOAT_EQ(test::Peak(Slice(looped, 0.5, 1.5)), 0.0f);

  s.loop = false;
  const auto cut = RenderSound(s, kRate).Samples();
  EXPECT_FLOAT_EQ(test::Peak(Slice(cut, 0.0, 1.5)), 0.0f) << "without looping the tail is cut at the length";
}

TEST(SoundRenderer, VolumesScaleAndTheSumIsClamped) {
  NoteDefinition quiet = Note(Instrument::Square, 20.0f, 0.0f, 1.0f);
  quiet.volume = 0.5f;
  SoundDefinition s = Sound({quiet});
  s.volume = 0.5f;
  EXPECT_NEAR(test::Peak(RenderSound(s, kRate).Samples()), 0.25f, 0.01f);
  SoundDefinition loud = Sound({Note(Instrument::Square, 20.0f, 0.0f, 1.0f), Note(Instrument::Square, 20.0f, 0.0f, 1.0f)});
  // Two equal squares in phase add up to 2, which the clamp brings back to 1.
  EXPECT_FLOAT_EQ(test::Peak(RenderSound(loud, kRate).Samples()), 1.0f);
}

}  // namespace
}  // namespace engine
