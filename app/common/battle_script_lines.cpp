#include "app/common/battle_script_lines.h"

#include <nlohmann/json.hpp>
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
  parser.AddLineKind("spawn", [this](const nlohmann::json& line) -> engine::ScriptAction {
    const nlohmann::json& name = line.at("spawn");
    if (!name.is_string()) throw engine::InputLineError("\"spawn\" must be the name of an invader template");
    const engine::GameObject* object = host_.content().Template(name.get<std::string>());
    if (!object) throw engine::InputLineError("no template named \"" + name.get<std::string>() + "\"");
    const auto* unit = object->GetComponent<game::Unit>();
    if (!unit) throw engine::InputLineError("template \"" + name.get<std::string>() + "\" is not an invader");
    int count = 1;
    if (auto c = line.find("count"); c != line.end()) {
      if (!c->is_number_integer() || c->get<int>() < 1)
        throw engine::InputLineError("\"count\" must be a whole number of 1 or more");
      count = c->get<int>();
    }
    return [this, unit, count] { pending_.push_back({unit, count, -1}); };
  });
}

void BattleScriptSpawns::Step(engine::World& world, engine::FramePhase) {
  // A line due while the scenes are still loading waits for the spawn points they bring.
  if (!host_.Loaded()) return;
  const double now = world.time().time;
  for (Pending& p : pending_) {
    if (p.next < 0) p.next = now;
    while (p.left > 0 && p.next <= now) {
      if (!game::ReleaseInvaderRandomly(*p.unitTemplate, std::nullopt)) {
        engine::LogError("spawn line: the running scenes have no spawn point; {} invaders not released", p.left);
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
