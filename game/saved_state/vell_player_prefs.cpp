/*
 * Maps the game's settings and progress to keys in two preference stores and converts values on
 * the way in and out. The accessors reach their store through Services, which puts session-only
 * replacements in place of required pointers that are null, so Use has to come before the first
 * access if progress is to last. A getter and its setter must build the same key in the same
 * store, or a saved value is not found again.
 */
#include "game/saved_state/vell_player_prefs.h"

#include "engine/core/context.h"

#include <memory>

#include "engine/core/log.h"
#include "game/saved_state/ole_automation_date.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/game_services/game_services_client.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/store_factory.h"
#include "platform/services.h"

namespace game {
namespace {

// Holds the pointers in use next to the fallback objects they may point to, so a fallback lives as
// long as the state that refers to it.
struct Attached {
  SavedStateServices services;
  // Only when nothing was attached: progress for this session, in memory.
  std::unique_ptr<platform::PlainPreferenceStore> sessionPlain;
  std::unique_ptr<platform::ObscuredPreferenceStore> sessionObscured;
  // Declared before the device that is built on it: members are destroyed in reverse order, so the
  // clock outlives the device.
  std::unique_ptr<platform::SystemClock> sessionClock;
  std::unique_ptr<platform::LocalDevice> sessionDevice;
};

Attached& State() {
  static engine::InContext<Attached> attached;
  return attached();
}

// A missing set-up is the app's fault, not the player's: keep the game running and say it once.
const SavedStateServices& Services() {
  Attached& a = State();
  // The game-services client is not tested here because it may be null; SetBestScore checks it at
  // the point of use.
  if (!a.services.plain || !a.services.obscured || !a.services.device) {
    // Logged once per set-up: the null pointers are filled in below, so the next call skips this
    // branch until Use attaches another incomplete set.
    engine::LogError("saved state: no preference stores were given; progress is kept in memory for this run only");
    a.sessionPlain = platform::MakeMemoryPlainStore();
    a.sessionObscured = platform::MakeMemoryObscuredStore();
    a.sessionClock = std::make_unique<platform::SystemClock>();
    a.sessionDevice = std::make_unique<platform::LocalDevice>(*a.sessionClock);
    // Replaces just what is null. If the plain store was given and the obscured one was not,
    // settings still go to the given store while progress stays in memory.
    if (!a.services.plain) a.services.plain = a.sessionPlain.get();
    if (!a.services.obscured) a.services.obscured = a.sessionObscured.get();
    if (!a.services.device) a.services.device = a.sessionDevice.get();
  }
  return a.services;
}

platform::ObscuredPreferenceStore& Obscured() { return *Services().obscured; }
platform::PlainPreferenceStore& Plain() { return *Services().plain; }

}  // namespace

void VellPlayerPrefs::Use(const SavedStateServices& services) { State().services = services; }

void VellPlayerPrefs::Use(platform::Services& services) {
  // Takes raw pointers and leaves ownership with the platform's services. An object exchanged
  // there later is not noticed until Use is called again.
  Use(SavedStateServices{services.plainPrefs.get(), services.obscuredPrefs.get(), services.gameServices.get(),
                         services.device.get()});
}

platform::PlainPreferenceStore& VellPlayerPrefs::PlainStore() { return Plain(); }
platform::ObscuredPreferenceStore& VellPlayerPrefs::ObscuredStore() { return Obscured(); }

std::string VellPlayerPrefs::Key(std::string_view pattern, std::string_view argument) {
  std::string key(pattern);
  // Replaces the first placeholder, three characters long: "Item_{0}" with "GOLD" gives
  // "Item_GOLD". A pattern without one comes back unchanged and the argument is dropped.
  size_t at = key.find("{0}");
  if (at != std::string::npos) key.replace(at, 3, argument);
  return key;
}

std::string VellPlayerPrefs::Key(std::string_view pattern, int32_t argument) {
  return Key(pattern, std::to_string(argument));
}

std::string VellPlayerPrefs::GameVersion() { return Obscured().GetString(GAME_VERSION, ""); }
void VellPlayerPrefs::SetGameVersion(std::string_view version) { Obscured().SetString(GAME_VERSION, version); }

bool VellPlayerPrefs::VibrationEnable() { return GetBool(VIBRATION, true); }
void VellPlayerPrefs::SetVibrationEnable(bool enabled) { SetBool(VIBRATION, enabled); }

int32_t VellPlayerPrefs::GetQuestStep(std::string_view key) { return Obscured().GetInt(Key(QUEST_STEP_RANK, key), 0); }
void VellPlayerPrefs::SetQuestStep(std::string_view key, int32_t step) {
  Obscured().SetInt(Key(QUEST_STEP_RANK, key), step);
}

int32_t VellPlayerPrefs::GetSpellRank(std::string_view key) { return Obscured().GetInt(Key(SPELL_RANK, key), 0); }
void VellPlayerPrefs::SetSpellRank(std::string_view key, int32_t rank) {
  Obscured().SetInt(Key(SPELL_RANK, key), rank);
}

bool VellPlayerPrefs::GetTutorialDisplayed(std::string_view key) { return Obscured().GetBool(Key(TUTO, key), false); }
void VellPlayerPrefs::SetTutorialDisplayed(std::string_view key, bool displayed) {
  Obscured().SetBool(Key(TUTO, key), displayed);
}

std::string VellPlayerPrefs::GetActiveSpellKey(int32_t collectionIndex) {
  return Obscured().GetString(Key(ACTIVE_SPELL, collectionIndex), "");
}
void VellPlayerPrefs::SetActiveSpellKey(int32_t collectionIndex, std::string_view key) {
  Obscured().SetString(Key(ACTIVE_SPELL, collectionIndex), key);
}

bool VellPlayerPrefs::GetShadowEnabled() { return Obscured().GetBool(SHADOW, true); }
void VellPlayerPrefs::SetShadowEnabled(bool enabled) { Obscured().SetBool(SHADOW, enabled); }

int32_t VellPlayerPrefs::GetBestScore() { return Obscured().GetInt(BEST_SCORE, 0); }
void VellPlayerPrefs::SetBestScore(int32_t score) {
  // Saved before the report, so the score is kept when there is no client or it is not ready. The
  // stored best is not compared, so a lower score would overwrite it; the caller decides what
  // counts as a best.
  Obscured().SetInt(BEST_SCORE, score);
  platform::GameServicesClient* client = Services().gameServices;
  if (client && client->IsInitialized()) client->ReportScore(GLOBAL_LEADERBOARD, score);
}

int32_t VellPlayerPrefs::GetItemAmount(std::string_view itemKey) { return Obscured().GetInt(Key(ITEM, itemKey), 0); }
void VellPlayerPrefs::SetItemAmount(std::string_view itemKey, int32_t amount) {
  Obscured().SetInt(Key(ITEM, itemKey), amount);
}

int32_t VellPlayerPrefs::GetStars(std::string_view levelKey) { return Obscured().GetInt(Key(LEVEL_STARS, levelKey), 0); }
void VellPlayerPrefs::SetStars(std::string_view levelKey, int32_t stars) {
  Obscured().SetInt(Key(LEVEL_STARS, levelKey), stars);
}

bool VellPlayerPrefs::GetLevelUnlocked(std::string_view levelKey) {
  // Reader and writer both trim, so "007" and "7" meet at "LevelUnlocked_7". A key made up of
  // zeros alone ends up at "LevelUnlocked_".
  return Obscured().GetBool(Key(LEVEL_UNLOCKED, TrimLevelKey(levelKey)), false);
}
void VellPlayerPrefs::SetLevelUnlocked(std::string_view levelKey, bool unlock) {
  Obscured().SetBool(Key(LEVEL_UNLOCKED, TrimLevelKey(levelKey)), unlock);
}

bool VellPlayerPrefs::IsLevelRewarded(std::string_view levelKey) {
  return Obscured().GetBool(Key(LEVEL_REWARDED, TrimLevelKey(levelKey)), false);
}
void VellPlayerPrefs::SetLevelRewarded(std::string_view levelKey, bool rewarded) {
  Obscured().SetBool(Key(LEVEL_REWARDED, TrimLevelKey(levelKey)), rewarded);
}

std::string VellPlayerPrefs::GetLastPotionKey(PotionMultiplierType type) {
  // The type's name becomes part of the key, as in "ActivePotionKey_SCORE", so renaming a member
  // in the table would orphan what was saved under it.
  return Obscured().GetString(Key(ACTIVE_POTION, ToString(type)), "");
}
void VellPlayerPrefs::SetLastPotionKey(PotionMultiplierType type, std::string_view key) {
  Obscured().SetString(Key(ACTIVE_POTION, ToString(type)), key);
}

platform::UtcTime VellPlayerPrefs::GetNextRetentionDateTime() {
  const SavedStateServices& s = Services();
  // Presence is asked for separately because 0.0 is itself a valid date, midnight of 30 December
  // 1899, and could not serve as a sign for nothing saved.
  if (s.obscured->HasKey(RETENTION_DATE)) {
    double stored = s.obscured->GetDouble(RETENTION_DATE, 0.0);
    if (std::optional<platform::UtcTime> date = FromOleAutomationDate(stored)) return *date;
    engine::LogWarning("saved state: \"{}\" holds {}, which is no date; the daily gift opens now", RETENTION_DATE,
                       stored);
  }
  // Reached with no entry or an unreadable one. Nothing is written back, so the result moves on
  // with the clock at each call, and a damaged entry is warned about again, until a new date is
  // set.
  return s.device->UtcNow();
}

void VellPlayerPrefs::SetNextRetentionDateTime(platform::UtcTime time) {
  // Stored as days with a fraction: midnight UTC of 1 January 1970 becomes 25569.0, and noon that
  // day 25569.5.
  Obscured().SetDouble(RETENTION_DATE, ToOleAutomationDate(time));
}

std::string VellPlayerPrefs::TrimLevelKey(std::string_view levelKey) {
  size_t first = levelKey.find_first_not_of('0');
  // The test for npos must come first, since substr throws when its start lies past the end. It
  // covers the empty key as well as one of zeros alone.
  return first == std::string_view::npos ? std::string() : std::string(levelKey.substr(first));
}

float VellPlayerPrefs::GetFloatInRange(std::string_view key, float defaultValue, float min, float max) {
  const float value = Plain().GetFloat(key, defaultValue);
  // Both bounds are inclusive, and the test is phrased as being inside because comparisons with
  // NaN are false, which sends NaN on to the default. A value outside is not clamped: with a range
  // of 0 to 1, a saved 1.5 gives the default, not 1.
  if (value >= min && value <= max) return value;
  engine::LogWarning("saved state: \"{}\" holds {}, outside {} to {}; the default {} is used instead", key, value, min,
                     max, defaultValue);
  return defaultValue;
}

bool VellPlayerPrefs::GetBool(std::string_view key, std::optional<bool> defaultValue) {
  platform::PlainPreferenceStore& plain = Plain();
  // A saved value wins over the default, and 1 alone counts as true: a saved 2 reads as false even
  // when the default is true. The default is returned just when one was given and the key is
  // absent.
  if (!defaultValue || plain.HasKey(key)) return plain.GetInt(key, 0) == 1;
  return *defaultValue;
}

void VellPlayerPrefs::SetBool(std::string_view key, bool value) { Plain().SetInt(key, value ? 1 : 0); }

void VellPlayerPrefs::DeleteAll() {
  // Clears entries, not the attachment: both stores stay in use, so the next reads find nothing
  // and return their defaults.
  Plain().DeleteAll();
  Obscured().DeleteAll();
}

}  // namespace game
