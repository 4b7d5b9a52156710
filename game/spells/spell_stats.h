#pragma once
// The statistics of a spell rank that the spell book shows: fields of a spell class marked with a
// display name and a composite format ("{0}s"). A class marks its fields as it registers them
// (SpellClassBuilder::Stat), and SpellStats::Of lists a record's marked fields, those of its base
// classes first, each class's in the order it registered them.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace game {

class Spell;

struct SpellStats {
  std::string DisplayName;
  // One placeholder, "{0}", for the value.
  std::string DisplayFormat;

  // A float with one decimal ("2.5", "3.0"), an int in plain decimal, anything else as the empty text;
  // put into DisplayFormat.
  std::string GetValueFormated(float value) const;
  std::string GetValueFormated(int32_t value) const;
  template <typename T>
  std::string GetValueFormated(const T&) const {
    return Compose("");
  }
  std::string Compose(std::string_view value) const;

  struct Line {
    const SpellStats* stats;
    std::string text;  // the value, formatted
  };
  // Every marked field of the record's class, base classes first.
  static std::vector<Line> Of(const Spell& spell);
  // As the spell book lists them: the inherited fields first (Cooldown), then the record's own class's
  // in the reverse of the order it marked them.
  static std::vector<Line> InDisplayOrder(const Spell& spell);

  // Marks a field of spell class `owner`; `read` formats its value from a record of that class.
  static void Mark(std::type_index owner, SpellStats stats, std::function<std::string(const SpellStats&, const Spell&)> read);
};

}  // namespace game
