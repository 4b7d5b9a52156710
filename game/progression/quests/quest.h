#pragma once
// A mission's quest: the condition that wins it. The mission manager makes it from the mission's
// definition, initialises it at each new game and advances it every frame of the battle; the HUD and
// the briefing show its description and progress through the progress views. No kind of quest fails
// a mission by itself. Score and kills are the player's battle tally (Player).
#include <array>
#include <string>

#include "engine/ui/text_table.h"
#include "platform/obscured/obscured_value.h"

namespace game {

// The texts the quests describe themselves with, and the arguments each is given; the battle's
// screens check them against the table once the scenes have loaded (battle_texts.h).
inline constexpr std::array<engine::TextNeed, 4> kQuestTexts = {{
    {"QuestScore", 1}, {"QuestKill", 1}, {"QuestSurviveMinutes", 2}, {"QuestSurviveSeconds", 1}}};
using QuestTextKey = engine::ListedTextKey<kQuestTexts>;

class ITimerQuest {
 public:
  virtual ~ITimerQuest() = default;
  // Seconds left, never below 0.
  virtual float GetTime() const = 0;
};

class IScoreQuest {
 public:
  virtual ~IScoreQuest() = default;
  virtual int GetScore() const = 0;
};

class IKillQuest {
 public:
  virtual ~IKillQuest() = default;
  virtual int GetKill() const = 0;
  virtual int GetCurrentKill() const = 0;
};

class Quest {
 public:
  virtual ~Quest() = default;

  bool IsSuccess() const { return isSuccess_; }
  bool IsFailled() const { return isFailled_; }

  virtual void Update(float deltaTime);
  virtual void Init();
  virtual std::string Description() const { return {}; }

  // The running battle's score and kills of the scene's player tally (none in the scene: 0).
  static double PlayerScore();
  static int PlayerKill();

 protected:
  void SetSuccess(bool on) { isSuccess_ = on; }

 private:
  platform::ObscuredBool isSuccess_{false};
  platform::ObscuredBool isFailled_{false};
};

class ScoreQuest : public Quest, public IScoreQuest {
 public:
  explicit ScoreQuest(int score) : Score(score) {}
  platform::ObscuredInt Score;

  void Update(float deltaTime) override;
  std::string Description() const override;
  int GetScore() const override { return Score; }
};

class KillQuest : public Quest, public IKillQuest {
 public:
  explicit KillQuest(int kill) : Kill(kill) {}
  platform::ObscuredInt Kill;

  void Update(float deltaTime) override;
  std::string Description() const override;
  int GetKill() const override { return Kill; }
  int GetCurrentKill() const override { return PlayerKill(); }
};

class TimeQuest : public Quest, public ITimerQuest {
 public:
  explicit TimeQuest(float seconds) : Time(seconds) {}
  platform::ObscuredFloat Time;

  void Init() override;
  void Update(float deltaTime) override;
  std::string Description() const override;
  float GetTime() const override { return time_ > 0 ? time_ : 0; }

 private:
  float time_ = 0;
};

}  // namespace game
