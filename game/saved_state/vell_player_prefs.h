#pragma once
// ===== Saved state ================================================================================
// The game's façade over the two preference stores of the platform: every key of progress (missions,
// spells, items and gold, potions, tutorials, quests, best score, daily gift, display settings) and the
// few conversion rules (booleans in the plain store as 1/0, level keys without leading zeros, dates as
// OLE Automation dates). The keys that other classes read and write themselves are listed here too, so
// that one file names every saved key of the game:
//
//   plain store     "Shadow" (int 1/0: vibration, not shadows), "LifeBar" (int), "AUDIO_MUSIC",
//                   "AUDIO_SFX" (floats)
//   obscured store  "GameVersion", "BestScore", "Item_{0}" ("Item_GOLD" is the gold balance),
//                   "SpellRank_{0}", "ActiveSpellKey_{0}", "Tuto_{0}", "QuestStep_{0}", "LevelStars_{0}",
//                   "LevelUnlocked_{0}", "LevelRewarded_{0}", "ActivePotionKey_{0}", "RETENTION_DATE",
//                   "PlayerLevel", "PlayerCurrentExperience", "Stats_{0}", "Shadow" (bool: shadows),
//                   "DEBUG_ALERT_ICON", "DEBUG_FPS"
//
// Owns: the key texts and their defaults. Nothing is cached: every read goes to the store and every
// write is visible to the next read; the platform persists each write before it returns.
// May call: the platform's preference stores, the game-services client (the "Global" leaderboard) and
// the device's clock (the daily gift's "now").
// Must not: hold values of its own, or be reached before the app has handed it its stores (it then
// keeps progress in memory for the session and says so once in the log). Main thread only.
// ===================================================================================================
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/saved_state/potion_multiplier_type.h"
#include "platform/device/utc_time.h"

namespace platform {
class PlainPreferenceStore;
class ObscuredPreferenceStore;
class GameServicesClient;
class Device;
struct Services;
}  // namespace platform

namespace game {

// What the saved state reaches. The stores and the device are required; without a game-services
// client the best score is only saved, never reported.
struct SavedStateServices {
  platform::PlainPreferenceStore* plain = nullptr;
  platform::ObscuredPreferenceStore* obscured = nullptr;
  platform::GameServicesClient* gameServices = nullptr;
  const platform::Device* device = nullptr;
};

class VellPlayerPrefs {
 public:
  // Key patterns; "{0}" stands for the argument as text.
  static constexpr std::string_view SPELL_RANK = "SpellRank_{0}";
  static constexpr std::string_view QUEST_STEP_RANK = "QuestStep_{0}";
  static constexpr std::string_view TUTO = "Tuto_{0}";
  static constexpr std::string_view ACTIVE_SPELL = "ActiveSpellKey_{0}";
  static constexpr std::string_view ACTIVE_POTION = "ActivePotionKey_{0}";
  static constexpr std::string_view RETENTION_DATE = "RETENTION_DATE";
  static constexpr std::string_view SHADOW = "Shadow";
  // The vibration setting lives under the shadow's key text, in the other store.
  static constexpr std::string_view VIBRATION = "Shadow";
  static constexpr std::string_view BEST_SCORE = "BestScore";
  static constexpr std::string_view GAME_VERSION = "GameVersion";
  static constexpr std::string_view ITEM = "Item_{0}";
  static constexpr std::string_view LEVEL_STARS = "LevelStars_{0}";
  static constexpr std::string_view LEVEL_UNLOCKED = "LevelUnlocked_{0}";
  static constexpr std::string_view LEVEL_REWARDED = "LevelRewarded_{0}";
  static constexpr std::string_view GLOBAL_LEADERBOARD = "Global";

  // ---- set-up, by the app at start-up (and by tests) ---------------------------------------------
  // The pointers must outlive every use; Use again to switch stores (a test's fresh install).
  static void Use(const SavedStateServices& services);
  static void Use(platform::Services& services);
  // The stores themselves, for the classes that keep keys of their own in them.
  static platform::PlainPreferenceStore& PlainStore();
  static platform::ObscuredPreferenceStore& ObscuredStore();

  // ---- the keys ------------------------------------------------------------------------------------
  static std::string GameVersion();
  static void SetGameVersion(std::string_view version);

  // Plain "Shadow", 1/0; on when never saved.
  static bool VibrationEnable();
  static void SetVibrationEnable(bool enabled);

  static int32_t GetQuestStep(std::string_view key);
  static void SetQuestStep(std::string_view key, int32_t step);

  // 0 = not owned.
  static int32_t GetSpellRank(std::string_view key);
  static void SetSpellRank(std::string_view key, int32_t rank);

  static bool GetTutorialDisplayed(std::string_view key);
  static void SetTutorialDisplayed(std::string_view key, bool displayed);

  static std::string GetActiveSpellKey(int32_t collectionIndex);
  static void SetActiveSpellKey(int32_t collectionIndex, std::string_view key);

  // Obscured "Shadow"; on when never saved.
  static bool GetShadowEnabled();
  static void SetShadowEnabled(bool enabled);

  static int32_t GetBestScore();
  // Saves, then reports to the "Global" leaderboard when the game-services client is signed in.
  static void SetBestScore(int32_t score);

  static int32_t GetItemAmount(std::string_view itemKey);
  static void SetItemAmount(std::string_view itemKey, int32_t amount);

  // The level key as it stands: "02" and "2" are two entries.
  static int32_t GetStars(std::string_view levelKey);
  static void SetStars(std::string_view levelKey, int32_t stars);

  // The level key without its leading zeros: "02" and "2" are one entry.
  static bool GetLevelUnlocked(std::string_view levelKey);
  static void SetLevelUnlocked(std::string_view levelKey, bool unlock);
  static bool IsLevelRewarded(std::string_view levelKey);
  static void SetLevelRewarded(std::string_view levelKey, bool rewarded);

  static std::string GetLastPotionKey(PotionMultiplierType type);
  static void SetLastPotionKey(PotionMultiplierType type, std::string_view key);

  // When the next daily gift opens, in UTC; "now" when nothing is saved, so a first gift opens at once.
  static platform::UtcTime GetNextRetentionDateTime();
  static void SetNextRetentionDateTime(platform::UtcTime time);

  // ---- rules ---------------------------------------------------------------------------------------
  // Removes every leading "0" and nothing else: "007" -> "7", "10" -> "10", "0" -> "".
  static std::string TrimLevelKey(std::string_view levelKey);
  // Plain store. With no default, or when the key is saved: whether the saved int is 1 (absent reads 0).
  static bool GetBool(std::string_view key, std::optional<bool> defaultValue = std::nullopt);
  static void SetBool(std::string_view key, bool value);
  // Plain store. A saved value outside [min, max] (NaN included), which only a damaged or hand-edited
  // store can hold, reads as the default with a warning naming the key, rather than being applied.
  static float GetFloatInRange(std::string_view key, float defaultValue, float min, float max);
  // Every entry of both stores, the plain one included: volumes, vibration and life bars go back to
  // their defaults with the progress.
  static void DeleteAll();

  // The key text for a pattern and its argument.
  static std::string Key(std::string_view pattern, std::string_view argument);
  static std::string Key(std::string_view pattern, int32_t argument);
};

}  // namespace game
