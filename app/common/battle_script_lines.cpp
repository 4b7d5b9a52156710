/*
 * Script lines become queued releases here. The parser handler checks a line when the script is
 * read and returns an action that merely appends a Pending entry when the line falls due. Step,
 * registered for the Input phase, drains those entries by game time. Entries advance
 * independently, so overlapping lines release side by side.
 */
#include "app/common/battle_script_lines.h"

#include <string>

#include "engine/core/log.h"
#include "game/battlefield/invader_release.h"
#include "game/battlefield/unit.h"

namespace app {

BattleScriptSpawns::BattleScriptSpawns(GameHost& host) : host_(host) {
  host_.world().AddSystem(engine::FramePhase::Input, this);
}

BattleScriptSpawns::~BattleScriptSpawns() { host_.world().RemoveSystem(this); }

void BattleScriptSpawns::AddLineKind(engine::InputScriptParser& parser) {
  parser.AddLineKind("spawn", [this](const engine::JsonReader& line) -> engine::ScriptAction {
    line.OnlyKeys({"t", "spawn", "count"});
    const engine::JsonReader name = line.Required("spawn");
    const std::string templateName = name.Text();
    const engine::GameObject* object = host_.content().Template(templateName);
    if (!object) name.Fail("no template named \"" + engine::Excerpt(templateName) + "\"");
    const auto* unit = object->GetComponent<game::Unit>();
    if (!unit) name.Fail("template \"" + engine::Excerpt(templateName) + "\" is not an invader");
    const int count = line.Optional("count") ? line.Required("count").Int(1, kMaxCount) : 1;
    return [this, unit, count] { pending_.push_back({unit, count, -1}); };
  });
}

void BattleScriptSpawns::Step(engine::World& world, engine::FramePhase) {
  // A line due while the scenes are still loading waits for the spawn points they bring.
  if (!host_.Loaded()) return;
  const double now = world.time().time;
  for (Pending& p : pending_) {
    if (p.next < 0) p.next = now;
    // Adding the interval to the due time, not to now, keeps the rate independent of frame length:
    // after a release at 1.0, a next frame at 1.25 releases two, due at 1.1 and 1.2.
    while (p.left > 0 && p.next <= now) {
      if (!game::ReleaseInvaderRandomly(*p.unitTemplate, std::nullopt)) {
        engine::LogError("spawn line: the running scenes have no spawn point; {} invaders not released", p.left);
        // Zero drops the entry below, so the error is logged once per line.
        p.left = 0;
        break;
      }
      --p.left;
      p.next += kInterval;
    }
  }
  std::erase_if(pending_, [](const Pending& p) { return p.left == 0; });
}

}  // namespace app
