/*
 * Registers the toggles, the alert badge and the spell book's panel, pages, rows and details panel
 * with the reflection registry. Each entry ties a name in content to a member or to an operation
 * that can be called by name. Derived types list just their own fields and name their base for the
 * rest. The strings are what content refers to, so they have to stay as they are even when a
 * member is renamed.
 */
#include "game/ui/menus/register_spell_book.h"

#include "engine/audio/audio_clip_field.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/menus/spell_book_alerts.h"
#include "game/ui/menus/spell_book_details.h"
#include "game/ui/menus/spell_book_page.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_row.h"
#include "game/ui/menus/ui_custom_toggle.h"

namespace game {

void RegisterSpellBookTypes(engine::TypeRegistry& r) {
  // Shared by the sprite fields below. They take its address, so it must outlive this call, which
  // static ensures.
  static const engine::SpriteNameCodec spriteName;
  // First of a chain of three: UiAnimatedToggle builds on this type and UiAnimatedToggleSpellPanel
  // on that one. A field added here belongs to all three. Note that "Group" is bound to the lower
  // case member group.
  r.Component<UiCustomToggle>("UiCustomToggle")
      .Field("ToggleGraphic", &UiCustomToggle::ToggleGraphic)
      .Field("ToggleOffSprite", &UiCustomToggle::ToggleOffSprite, {.codec = &spriteName})
      .Field("ToggleOnSprite", &UiCustomToggle::ToggleOnSprite, {.codec = &spriteName})
      .Field("Label", &UiCustomToggle::Label)
      .Field("Group", &UiCustomToggle::group)
      .Field("IsDefaultInGroup", &UiCustomToggle::IsDefaultInGroup)
      .Field("OnValueChanged", &UiCustomToggle::OnValueChanged)
      .Field("OnValueOn", &UiCustomToggle::OnValueOn)
      .Field("OnValueOff", &UiCustomToggle::OnValueOff);
  r.Component<UiAnimatedToggle>("UiAnimatedToggle").Base<UiCustomToggle>().Field("Animator", &UiAnimatedToggle::_animator);
  // "RefreshAlerts" is also the name of an operation of UiSpellBookPanel; the two are separate
  // entries, each under its own type.
  r.Component<UiAnimatedToggleSpellPanel>("UiAnimatedToggleSpellPanel")
      .Base<UiAnimatedToggle>()
      .Field("SpellAlertAnimator", &UiAnimatedToggleSpellPanel::_spellAlertAnimator)
      .Field("SpellUpgradeAnimator", &UiAnimatedToggleSpellPanel::_spellUpgradeAnimator)
      .Field("SpellCollectionIndex", &UiAnimatedToggleSpellPanel::_spellCollectionIndex)
      .Operation("RefreshAlerts", &UiAnimatedToggleSpellPanel::RefreshAlerts);
  // The badge's going-out clip calls "Gone" by this string. Under another name the badge would
  // stay active after going out.
  r.Component<UiAlertBadge>("UiAlertBadge").Operation("Gone", &UiAlertBadge::Gone);

  // GoToPage is overloaded, so the cast picks the version that takes an int; without it the
  // compiler could not tell which address is meant.
  r.Component<UiSpellBookPanel>("UiSpellBookPanel")
      .Base<UiPanelBase>()
      .Field("Toggles", &UiSpellBookPanel::Toggles)
      .Field("PageClip", &UiSpellBookPanel::_pageClip)
      .Operation("Init", &UiSpellBookPanel::Init)
      .Operation("RefreshToggle", &UiSpellBookPanel::RefreshToggle)
      .Operation("RefreshAlerts", &UiSpellBookPanel::RefreshAlerts)
      .Operation("GoToPage", static_cast<void (UiSpellBookPanel::*)(int)>(&UiSpellBookPanel::GoToPage));
  r.Component<UiSpellPage>("UiSpellPage")
      .Field("UiSpellPageRowPrefabs", &UiSpellPage::UiSpellPageRowPrefabs)
      .Field("UiSpellPageRowLevelSeparatorPrefabs", &UiSpellPage::UiSpellPageRowLevelSeparatorPrefabs)
      .Field("CollectionIndex", &UiSpellPage::CollectionIndex)
      .Field("Content", &UiSpellPage::Content);
  using Row = UiSpellPageRow;
  // The six button sprites, a normal and a pressed one for each of unlock, upgrade and info, go
  // through the sprite codec. "SpriteButtonUpgarde" is spelled this way in the string and in the
  // member alike; correcting the string alone would cut the link to content that uses it.
  r.Component<Row>("UiSpellPageRow")
      .Field("Animator", &Row::Animator)
      .Field("Icon", &Row::Icon)
      .Field("Lock", &Row::Lock)
      .Field("Mark", &Row::Mark)
      .Field("Button", &Row::Button)
      .Field("TextName", &Row::TextName)
      .Field("Price", &Row::Price)
      .Field("DotLvl", &Row::DotLvl)
      .Field("SpriteButtonUnlock", &Row::SpriteButtonUnlock, {.codec = &spriteName})
      .Field("SpriteButtonUnlockPressed", &Row::SpriteButtonUnlockPressed, {.codec = &spriteName})
      .Field("SpriteButtonUpgarde", &Row::SpriteButtonUpgarde, {.codec = &spriteName})
      .Field("SpriteButtonUpgradePressed", &Row::SpriteButtonUpgradePressed, {.codec = &spriteName})
      .Field("SpriteButtonInfo", &Row::SpriteButtonInfo, {.codec = &spriteName})
      .Field("SpriteButtonInfoPressed", &Row::SpriteButtonInfoPressed, {.codec = &spriteName})
      .Field("AlertAnimator", &Row::AlertAnimator)
      .Field("UpgradeAnimator", &Row::UpgradeAnimator)
      .Field("AudioClip", &Row::_audioClip)
      .Operation("Click", &Row::Click)
      .Operation("Details", &Row::Details);
  using Details = UiSpellPanel;
  // The alias Details is local to this function; content knows the type as "UiSpellPanel". The
  // leading underscore of _upgradeClip is likewise dropped in its content name.
  r.Component<Details>("UiSpellPanel")
      .Base<UiPanelBase>()
      .Field("Icon", &Details::Icon)
      .Field("Name", &Details::Name)
      .Field("Description", &Details::Description)
      .Field("ButtonText", &Details::ButtonText)
      .Field("UiStats", &Details::UiStats)
      .Field("UiStatLabelPrefab", &Details::UiStatLabelPrefab)
      .Field("UiStatValuePrefab", &Details::UiStatValuePrefab)
      .Field("UiStatPricePrefab", &Details::UiStatPricePrefab)
      .Field("UpgradeClip", &Details::_upgradeClip)
      .Operation("Upgrade", &Details::Upgrade);
}

}  // namespace game
