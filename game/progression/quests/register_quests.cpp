#include "game/progression/quests/register_quests.h"

#include <limits>

#include "engine/core/reflection.h"
#include "engine/ui/text_table.h"
#include "game/progression/quests/quests_manager.h"

namespace game {
namespace {

// A quest's texts are named by their key in the texts table and kept as the table's text, so the
// screens show them as they stand and a missing key is refused where the quest names it.
struct TextOfKeyCodec final : engine::FieldTraits<std::string> {
  void Load(const nlohmann::json& value, void* field, engine::LoadContext& ctx) const override {
    keys.Load(value, field, ctx);
    auto& text = *static_cast<std::string*>(field);
    if (text.empty()) throw engine::FieldError("expected the key of a text, got \"\"");
    text = engine::TextTable::Lookup(text);
  }
  std::string TypeName() const override { return "text key"; }
  engine::TextKeyCodec keys;
};

// Targets are shown as signed numbers in the goal texts.
struct TargetCodec final : engine::FieldTraits<uint64_t> {
  void Load(const nlohmann::json& value, void* field, engine::LoadContext& ctx) const override {
    FieldTraits<uint64_t>::Load(value, field, ctx);
    constexpr auto kMost = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (*static_cast<const uint64_t*>(field) > kMost) throw engine::FieldError(fmt::format("expected at most {}", kMost));
  }
};

const TextOfKeyCodec kTextOfKey;
const TargetCodec kTarget;

}  // namespace

void RegisterQuestTypes(engine::TypeRegistry& registry) {
  registry.Record<ContinuousQuestStep>("ContinuousQuestStep")
      .Field("Gold", &ContinuousQuestStep::Gold, {.required = true})
      .Field("Target", &ContinuousQuestStep::target, {.required = true, .codec = &kTarget});
  registry.Asset<ContinuousQuest>("ContinuousQuest")
      .Field("Title", &ContinuousQuest::Title, {.required = true, .codec = &kTextOfKey})
      .Field("TextRatioFormat", &ContinuousQuest::TextRatioFormat, {.required = true, .codec = &kTextOfKey})
      .Field("FillTextFormat", &ContinuousQuest::FillTextFormat)
      .Field("Steps", &ContinuousQuest::Steps);
  registry.Asset<KillsQuest>("KillsQuest").Base<ContinuousQuest>();
  registry.Asset<PlayCountQuest>("PlayCountQuest").Base<ContinuousQuest>();
  registry.Asset<PlayDurationQuest>("PlayDurationQuest").Base<ContinuousQuest>();
  registry.Asset<LevelsQuest>("LevelsQuest").Base<ContinuousQuest>();
  registry.Component<QuestsManager>("QuestsManager").Field("quests", &QuestsManager::quests);
}

}  // namespace game
