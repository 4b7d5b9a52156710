// The spell book's rules: what a row shows for each rank, the details blocks with their masked
// digits, purchases and upgrades with their refusals, the pages' level headings, the tabs and the
// badges that follow gold and level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/saved_state/vell_player_prefs.h"
#include "game/ui/menus/ui_custom_toggle.h"
#include "tests/spell_book/book_fixture.h"

using game::VellPlayerPrefs;
using testing::ElementsAre;

namespace booktest {
namespace {

// Drives a whole spell book through its public calls and reads back what the player would see:
// sprites, texts, marks and badges, next to the saved rank, the gold and the active spell. Tests
// first set saved ranks, gold and level, then call Open, and go on through a row or the details
// panel. Helpers that pass game time let the animators reach the state that is checked. Gold
// starts at zero, so the amount handed to ChangeGold first is also the balance.
class SpellBook : public BookTest {
 protected:
  // Gold, level and saved ranks set before this call are what the badges and rows show after it. A
  // test that changes gold or level later has to call RefreshAlerts itself.
  void Open() {
    book->GoIn();
    book->Init();
    Seconds(0.5f);  // in: its alerts refreshed
  }
  // Goes through the row's Details instead of its Click, because Click on an owned spell chooses
  // it and leaves the panel closed. The key must belong to a spell of the book, as the row is used
  // without a check.
  void OpenDetails(const std::string& key) {
    Row(key)->Details();
    Seconds(0.5f);
  }
  // The button's target has to be an Image, since the cast is not checked at run time.
  std::string ButtonSprite(const game::UiSpellPageRow& row) const {
    return static_cast<engine::Image*>(row.Button->Target())->sprite;
  }
  // Adds one for each dot whose own object is active. A dot reference that is not set counts as
  // hidden, because Shown returns false for null.
  int Dots(const game::UiSpellPageRow& row) const {
    int shown = 0;
    for (const auto& dot : row.DotLvl) shown += Shown(dot.Get());
    return shown;
  }
};

// The expected look of one row for one saved rank. Rank 0 means not owned, and the price is the
// one of the next rank, so at the highest rank it is an empty text.
struct RowCase {
  const char* name;
  int rank;
  bool lock;
  int dots;
  const char* sprite;
  const char* pressed;
  const char* price;
};

class RowLooks : public SpellBook, public testing::WithParamInterface<RowCase> {};

// The rank is saved before the book opens, so the row is checked as it is first built, not after a
// change.
TEST_P(RowLooks, FollowTheSavedRank) {
  const RowCase& c = GetParam();
  VellPlayerPrefs::SetSpellRank("Flare", c.rank);
  Open();
  game::UiSpellPageRow* row = Row("Flare");
  // Stops the test here, because the lines below go through the pointer.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->TextName->text(), "Flare spell");
  EXPECT_EQ(row->Icon->sprite, "icon_Flare");
  EXPECT_EQ(Shown(row->Lock.Get()), c.lock);
  EXPECT_EQ(Dots(*row), c.dots);
  EXPECT_EQ(ButtonSprite(*row), c.sprite);
  EXPECT_EQ(row->Button->pressedSprite, c.pressed);
  EXPECT_EQ(row->Price->text(), c.price);
}

// Flare costs 150, 250 and 350 for its three ranks. With rank 1 saved the row shows 250, the price
// of rank 2, and with rank 3 there is no further price to show.
INSTANTIATE_TEST_SUITE_P(
    SpellBook, RowLooks,
    testing::Values(RowCase{"NotOwnedShowsThePadlockAndTheFirstPrice", 0, true, 0, "Unlock", "UnlockPressed", "150 <sprite=3>"},
                    RowCase{"RankOneShowsOneDotAndTheSecondPrice", 1, false, 1, "Upgrade", "UpgradePressed", "250 <sprite=3>"},
                    RowCase{"RankTwoShowsTwoDotsAndTheThirdPrice", 2, false, 2, "Upgrade", "UpgradePressed", "350 <sprite=3>"},
                    RowCase{"RankThreeShowsThreeDotsNoPriceAndTheInfoLook", 3, false, 3, "Info", "InfoPressed", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Flare is not owned, so its row shows the price of the first rank, the one changed here. It is
// changed before Open, and 12500 comes out with a space before the last three digits.
TEST_F(SpellBook, PricesAreWrittenWithThousandsApart) {
  game::SpellEntity* flare = Spell("Flare");
  flare->Levels[0]->Price = 12500;
  Open();
  EXPECT_EQ(Row("Flare")->Price->text(), "12 500 <sprite=3>");
}

// No gold is given, which shows that the details open whether or not the spell can be paid for.
TEST_F(SpellBook, PressingASpellNotOwnedOpensItsDetailsToPurchase) {
  Open();
  Row("Flare")->Click();
  Seconds(0.5f);
  ASSERT_TRUE(details->gameObject().ActiveSelf());
  EXPECT_EQ(details->Name->text(), "Flare spell");
  EXPECT_EQ(details->Icon->sprite, "icon_Flare");
  EXPECT_EQ(details->Description->text(), texts.Get("SpellStrikeDescription"));  // the text, not its key
  EXPECT_EQ(details->ButtonText->text(), "Purchase");
  // The button itself is the parent of its text, so that parent's active flag tells whether the
  // button is there.
  EXPECT_TRUE(details->ButtonText->transform().Parent()->gameObject().ActiveSelf());
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Spark");  // not chosen: not owned
}

// Upgrade also serves as the purchase: from rank 0 it goes to rank 1, takes 150 of the 1000 gold
// and chooses the spell. The row, the mark, the tab's icon and the button's text must all follow
// without reopening the book.
TEST_F(SpellBook, BuyingMakesTheSpellRankOneActiveAndMarked) {
  items->ChangeGold(1000);
  // Exactly the level Flare asks for, so the limit itself is enough.
  player->Experience.Level = 3;
  Open();
  OpenDetails("Flare");
  details->Upgrade();
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Flare"), 1);
  EXPECT_EQ(items->GetGold(), 850);
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Flare");
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(0), "Flare");
  EXPECT_TRUE(Shown(Row("Flare")->Mark.Get()));
  EXPECT_FALSE(Shown(Row("Spark")->Mark.Get()));
  EXPECT_FALSE(Shown(Row("Flare")->Lock.Get()));
  EXPECT_EQ(Row("Flare")->Price->text(), "250 <sprite=3>");
  EXPECT_EQ(details->ButtonText->text(), "Upgrade");
  EXPECT_EQ(Triggered("t_glow"), 1);
  // The tab shows the icon of its collection's active spell, so buying Flare replaces the one of
  // Spark.
  EXPECT_EQ(tabs[0]->transform().Find("Mask/Icon")->gameObject().GetComponent<engine::Image>()->sprite, "icon_Flare");
}

// The counterpart of pressing a spell not owned: the choice is made and saved at once, the mark
// moves from Spark, and the details stay closed.
TEST_F(SpellBook, PressingAnOwnedSpellChoosesIt) {
  VellPlayerPrefs::SetSpellRank("Flare", 2);
  Open();
  Row("Flare")->Click();
  EXPECT_TRUE(audio->UIAudioSource->IsPlaying()) << "the chosen spell's sound";
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Flare");
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(0), "Flare");
  EXPECT_TRUE(Shown(Row("Flare")->Mark.Get()));
  EXPECT_FALSE(Shown(Row("Spark")->Mark.Get()));
  EXPECT_EQ(Triggered("Use"), 1);
  EXPECT_FALSE(details->gameObject().ActiveSelf());
}

// With rank 1 owned, block 0 has no price, block 1 shows the next rank in full with its price, and
// block 2 is masked.
TEST_F(SpellBook, RankOneMasksOnlyTheRanksBeyondTheNext) {
  Open();
  OpenDetails("Spark");  // a default: rank 1
  // Statistics in display order: the inherited cooldown, then the class's own in reverse.
  EXPECT_THAT(Block(0), ElementsAre("Cooldown", "5.0s", "Reach", "1.5m", "Power", "10"));
  EXPECT_THAT(Block(1), ElementsAre("Cooldown", "4.0s", "Reach", "2.5m", "Power", "20", "200 <sprite=3>"));
  // Masking replaces the digits one for one and keeps the point, the unit and the sprite, so a
  // price of 300 becomes three question marks.
  EXPECT_THAT(Block(2), ElementsAre("Cooldown", "?.?s", "Reach", "?.?m", "Power", "??", "??? <sprite=3>"));
}

// With nothing left to buy, no block may end in a price and no digit is masked any more.
TEST_F(SpellBook, TheHighestRankHasNoButtonAndNoPrice) {
  VellPlayerPrefs::SetSpellRank("Spark", 3);
  Open();
  OpenDetails("Spark");
  EXPECT_FALSE(details->ButtonText->transform().Parent()->gameObject().ActiveSelf());
  // Looks for the sprite in every line of all three blocks, so a price left over in any position
  // would be found.
  for (int block = 0; block < 3; ++block)
    for (const std::string& line : Block(block)) EXPECT_EQ(line.find("sprite=3"), std::string::npos) << line;
  EXPECT_THAT(Block(2), ElementsAre("Cooldown", "3.0s", "Reach", "3.5m", "Power", "30"));
}

// At rank 0 the next rank is the first, so its price of 150 is readable while the other two are
// masked. The price is the last line of a block, which is why back() finds it.
TEST_F(SpellBook, ANotOwnedSpellShowsEveryPriceAndMasksFromTheSecondRank) {
  Open();
  OpenDetails("Flare");
  EXPECT_EQ(Block(0).back(), "150 <sprite=3>");
  EXPECT_EQ(Block(1).back(), "??? <sprite=3>");
  EXPECT_EQ(Block(2).back(), "??? <sprite=3>");
}

// Gold and level the player has when trying to buy Flare, and how often the gold and the level
// display are expected to shake.
struct RefusalCase {
  const char* name;
  int gold;
  int level;
  int goldShakes;
  int levelShakes;
};

class Refusals : public SpellBook, public testing::WithParamInterface<RefusalCase> {};

// A refused purchase must leave rank, gold, active spell and button text as they were, and must
// not play the glow.
TEST_P(Refusals, ShakeWhatIsShortAndChangeNothing) {
  const RefusalCase& c = GetParam();
  items->ChangeGold(c.gold);
  player->Experience.Level = c.level;
  Open();
  OpenDetails("Flare");  // 150 gold, level 3
  // Silent before the attempt, so the sound heard after it can come from nothing but the refusal.
  EXPECT_FALSE(audio->MusicEventAudioSource->IsPlaying());
  details->Upgrade();
  EXPECT_TRUE(audio->MusicEventAudioSource->IsPlaying()) << "the error sound";
  EXPECT_EQ(Triggered("GoldZiggle"), c.goldShakes);
  EXPECT_EQ(Triggered("LevelZiggle"), c.levelShakes);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Flare"), 0);
  EXPECT_EQ(items->GetGold(), c.gold);
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Spark");
  EXPECT_EQ(Triggered("t_glow"), 0);
  EXPECT_EQ(details->ButtonText->text(), "Purchase");
}

// The first two cases miss by one: 149 gold against 150, and level 2 against 3. The third fails
// both and expects both shakes, so the gold check must not end the refusal before the level is
// looked at.
INSTANTIATE_TEST_SUITE_P(SpellBook, Refusals,
                         testing::Values(RefusalCase{"GoldShort", 149, 3, 1, 0}, RefusalCase{"LevelShort", 5000, 2, 0, 1},
                                         RefusalCase{"BothShort", 0, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two upgrades in a row with no time between them: the second must already work from the new rank.
// 1000 less 200 and 300 leaves 500.
TEST_F(SpellBook, UpgradesRunToTheHighestRankAndThenTheButtonGoes) {
  items->ChangeGold(1000);
  player->Experience.Level = 3;
  Open();
  OpenDetails("Spark");
  details->Upgrade();  // 200
  details->Upgrade();  // 300
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Spark"), 3);
  EXPECT_EQ(items->GetGold(), 500);
  EXPECT_FALSE(details->ButtonText->transform().Parent()->gameObject().ActiveSelf());
  EXPECT_EQ(Row("Spark")->Price->text(), "");
  EXPECT_EQ(Dots(*Row("Spark")), 3);
}

// Switching on the second tab must switch off the first, and the book's Page value must follow the
// index of the tab.
TEST_F(SpellBook, TabsStartOnTheFirstPageAndAnActiveTabCannotBePressedAgain) {
  Open();
  ASSERT_TRUE(tabs[0]->IsOn());
  // The tab that is on does not take presses, which keeps the player from switching it off and
  // leaving no page.
  EXPECT_FALSE(tabs[0]->toggle->interactable);
  EXPECT_TRUE(tabs[1]->toggle->interactable);
  EXPECT_EQ(book->Animator()->GetInteger("Page"), 0);
  tabs[1]->SetIsOn(true);
  Seconds(0.5f);
  EXPECT_FALSE(tabs[0]->IsOn());
  EXPECT_TRUE(tabs[0]->toggle->interactable);
  EXPECT_FALSE(tabs[1]->toggle->interactable);
  EXPECT_TRUE(tabs[1]->_animator->GetBool("IsOn"));
  EXPECT_FALSE(tabs[0]->_animator->GetBool("IsOn"));
  EXPECT_EQ(book->Animator()->GetInteger("Page"), 1);
  EXPECT_TRUE(pages[1]->gameObject().ActiveSelf());
  EXPECT_FALSE(pages[0]->gameObject().ActiveSelf());
  EXPECT_THAT(PageOutline(1), ElementsAre("Wave", "Level 2", "Tide"));
}

// One badge tells that a spell can be bought, the other that an owned one can be upgraded. A tab
// shows the purchase badge when both apply, while the rows show their own.
TEST_F(SpellBook, BadgesFollowGoldAndLevel) {
  player->Experience.Level = 3;
  // Too little for Flare at 150 and for Spark's second rank at 200, so no badge is expected.
  items->ChangeGold(100);
  Open();
  EXPECT_FALSE(BadgeShown(tabs[0]->_spellAlertAnimator));
  EXPECT_FALSE(BadgeShown(Row("Flare")->AlertAnimator));
  // ChangeGold adds to the balance, and the badges are asked to follow by the explicit refresh
  // below.
  items->ChangeGold(100);  // 200: Flare can be bought, Spark upgraded
  book->RefreshAlerts();
  Seconds(0.5f);
  EXPECT_TRUE(BadgeShown(tabs[0]->_spellAlertAnimator));
  EXPECT_FALSE(BadgeShown(tabs[0]->_spellUpgradeAnimator));  // buying comes first
  EXPECT_TRUE(BadgeShown(Row("Flare")->AlertAnimator));
  EXPECT_TRUE(BadgeShown(Row("Spark")->UpgradeAnimator));
  EXPECT_FALSE(BadgeShown(Row("Spark")->AlertAnimator));
  player->Experience.Level = 2;  // Flare needs 3: only the upgrade is left
  book->RefreshAlerts();
  Seconds(0.5f);
  EXPECT_FALSE(BadgeShown(tabs[0]->_spellAlertAnimator));
  EXPECT_TRUE(BadgeShown(tabs[0]->_spellUpgradeAnimator));
  EXPECT_FALSE(BadgeShown(Row("Flare")->AlertAnimator));
  items->ChangeGold(-150);  // 50: nothing
  book->RefreshAlerts();
  Seconds(0.5f);
  EXPECT_FALSE(BadgeShown(tabs[0]->_spellUpgradeAnimator));
  EXPECT_FALSE(BadgeShown(Row("Spark")->UpgradeAnimator));
}

// Gold and level match Tide's demands exactly, so both limits are inclusive. The test does not
// call RefreshAlerts after turning the page: the turn itself has to bring the badges.
TEST_F(SpellBook, APageTurnedToShowsItsBadges) {
  player->Experience.Level = 2;
  items->ChangeGold(100);  // Tide: level 2, 100 gold
  Open();
  tabs[1]->SetIsOn(true);
  Seconds(0.5f);
  EXPECT_TRUE(BadgeShown(Row("Tide")->AlertAnimator));
  EXPECT_FALSE(BadgeShown(Row("Wave")->UpgradeAnimator));
}

// The purchase uses up all the gold, so Flare's badge has to go. Closing the panel must do that,
// as the test asks for no refresh.
TEST_F(SpellBook, ClosingTheDetailsRefreshesTheBadges) {
  items->ChangeGold(150);
  player->Experience.Level = 3;
  Open();
  EXPECT_TRUE(BadgeShown(Row("Flare")->AlertAnimator));
  OpenDetails("Flare");
  details->Upgrade();  // the last 150 gold
  details->GoOut();
  // Long enough for the panel to finish going out and switch itself off.
  Seconds(0.8f);
  EXPECT_FALSE(details->gameObject().ActiveSelf());
  EXPECT_FALSE(BadgeShown(Row("Flare")->AlertAnimator));
  EXPECT_FALSE(BadgeShown(tabs[0]->_spellAlertAnimator));
}

class Headings : public BookTest {
 protected:
  // Each entry gives key, collection and minimum level. Five is written before the level 3 spells
  // on purpose, so that a page in written order would fail.
  Headings()
      : BookTest({{"A", 0, 1}, {"Five", 0, 5}, {"ThreeA", 0, 3}, {"B", 0, 1}, {"ThreeB", 0, 3}, {"Plain", 1, 1}, {"Other", 1, 1}},
                 {"A", "Plain"}) {}
};

// Level 1 spells come first and get no heading, and two spells of one level share a heading.
TEST_F(Headings, ComeBeforeTheFirstSpellOfEachLevelAboveOne) {
  book->GoIn();
  book->Init();
  Seconds(0.5f);
  EXPECT_THAT(PageOutline(0), ElementsAre("A", "B", "Level 3", "ThreeA", "ThreeB", "Level 5", "Five"));
  pages[1]->gameObject().SetActive(true);
  // Plain was written before Other but is listed after it, so spells of equal level need not keep
  // their written order.
  EXPECT_THAT(PageOutline(1), ElementsAre("Other", "Plain"));  // the catalogue's order
}

// Switching the page off and on builds it again. Five spells belong to it, so rows left over from
// the first time would raise the count above 5.
TEST_F(Headings, ARebuiltPageShowsEachRowOnce) {
  book->GoIn();
  Seconds(0.5f);
  pages[0]->gameObject().SetActive(false);
  pages[0]->gameObject().SetActive(true);
  Seconds(0.1f);
  EXPECT_EQ(Rows(0).size(), 5u);
}

class NoActiveSpell : public BookTest {
 protected:
  // Spark is the one default, which leaves the second collection without an active spell.
  NoActiveSpell() : BookTest(DefaultSpells(), {"Spark"}) {}
};

// The icon's object is switched off when there is no spell to show, instead of staying as an empty
// image.
TEST_F(NoActiveSpell, LeavesItsTabWithoutAnIcon) {
  book->GoIn();
  book->Init();
  EXPECT_TRUE(tabs[0]->transform().Find("Mask/Icon")->gameObject().ActiveSelf());
  EXPECT_FALSE(tabs[1]->transform().Find("Mask/Icon")->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace booktest
