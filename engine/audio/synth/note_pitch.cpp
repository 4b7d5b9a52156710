/*
 * Turns a note name into a frequency by counting semitones from C, with the octave parsed from
 * whatever follows the letter and optional accidental.
 */
#include "engine/audio/synth/note_pitch.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<float> NoteFrequencyHz(std::string_view name) {
  // Semitones of each letter above C.
  constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kLetterSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++semitone;
    ++at;
  } else if (name[at] == 'b') {
    --semitone;
    ++at;
  }
  int octave = 0;
  const char* first = name.data() + at;
  const char* last = name.data() + name.size();
  auto [end, error] = std::from_chars(first, last, octave);
  if (error != std::errc() || end != last || first == last || octave < -1 || octave > 9) return std::nullopt;
  // A4 gives 12 * 5 + 9 = 69, hence 440 Hz. Accidentals may cross the octave: Cb4 gives 59, the
  // same as B3.
  const int midi = 12 * (octave + 1) + semitone;
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

}  // namespace engine
