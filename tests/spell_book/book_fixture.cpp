/*
 * Builds a spell book screen in a test world, with the shipped animation controllers and texts but
 * with spells that each test chooses. The constructor writes the spells as JSON into a temporary
 * content folder, loads them, then makes the managers, the audio and the canvas with its book,
 * fade, details and player bar. Order matters throughout: types are registered before content is
 * read, and objects are wired while dormant and activated only when their references are set.
 * Afterwards tests move time on with Seconds and read the screen through Rows, Row, PageOutline
 * and Block, while Triggered counts the animator triggers recorded since construction.
 */
#include "tests/spell_book/book_fixture.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/register.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "game/spells/register_spells.h"
#include "game/spells/spell_class_builder.h"
#include "game/ui/battle/register_ui_battle.h"
#include "game/ui/menus/register_spell_book.h"
#include "game/ui/menus/spell_book_alerts.h"
#include "game/ui/menus/ui_custom_toggle.h"

namespace booktest {
namespace {

// The registry is global and outlives each fixture, so the static initializer registers the types
// once per process, however many fixtures are made.
void RegisterTypes() {
  static const bool registered = [] {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    engine::RegisterAnimationTypes(r);
    engine::RegisterUiTypes(r);
    game::RegisterUiBattleTypes(r);
    game::RegisterSpellTypes(r);
    game::RegisterSpellBookTypes(r);
    // The name given here is the one EntityJson writes as the "type" of each level. The two must
    // stay the same for the levels to load.
    game::RegisterSpellClass<TwoStatSpell>(r, "TwoStatSpell")
        .Stat("Power", &TwoStatSpell::Power, {"Power", "{0}"})
        .Stat("Reach", &TwoStatSpell::Reach, {"Reach", "{0}m"});
    return true;
  }();
  (void)registered;
}

// Makes one level for each price, with figures that follow from the level's index so that tests
// can predict them. For prices 150, 250, 350 the second level has Cooldown 4, Price 250, Power 20
// and Reach 2.5. Doubled braces are literal braces to fmt.
std::string EntityJson(const SpellSpec& s) {
  std::string levels;
  for (size_t i = 0; i < s.prices.size(); ++i)
    levels += fmt::format(R"({}{{"type": "TwoStatSpell", "Cooldown": {}, "Price": {}, "Power": {}, "Reach": {}}})",
                          i ? ", " : "", 5 - static_cast<int>(i), s.prices[i], 10 * (i + 1), 1.5 + static_cast<double>(i));
  // Every description is a text of the shipped table.
  return fmt::format(R"({{"type": "SpellEntity", "Name": "{0} spell", "Key": "{0}", "Icon": "icon_{0}", "Description": "SpellStrikeDescription",
                        "CollectionIndex": {1}, "MinLevelPlayer": {2}, "Levels": [{3}]}})",
                     s.key, s.collection, s.minLevel, levels);
}

}  // namespace

std::vector<SpellSpec> BookTest::DefaultSpells() {
  // Two spells in each of two collections. Flare names its own three prices and so has three
  // levels; the others take the prices that SpellSpec sets by default.
  return {{"Spark", 0, 1}, {"Flare", 0, 3, {150, 250, 350}}, {"Wave", 1, 1}, {"Tide", 1, 2}};
}

BookTest::BookTest(std::vector<SpellSpec> spells, std::vector<std::string> defaults) {
  RegisterTypes();
  // The world is given the address of a member, so the destructor has to take it out again.
  world.AddSystem(engine::FramePhase::Animation, &animation);
  const std::filesystem::path shipped = std::filesystem::path(SKELVANE_SOURCE_DIR) / "content";
  controllers.LoadFolder(shipped / "animation");
  texts.Load(shipped);
  // Listens before any object exists, so triggers set while the screen wakes are recorded too. The
  // event covers all animators, and the names are kept without noting which one was triggered.
  onTrigger_ = engine::Animator::AnyTriggerSet().Listen(
      [this](const engine::Animator&, std::string_view trigger) { triggers_.emplace_back(trigger); });

  folder.Write("content/scenes/scenes.json", R"({"scenes": []})");
  int collections = 0;
  for (const SpellSpec& s : spells) {
    folder.Write("content/assets/Spells/" + s.key + ".json", EntityJson(s));
    // The icon's name must match the "Icon" that EntityJson writes for the same key.
    icons.Add({"icon_" + s.key, "icon.svg", {8, 8}, {}});
    // The highest index plus one, not the number of different collections: spells in 0 and 2 alone
    // would still give three tabs and pages.
    collections = std::max(collections, s.collection + 1);
  }
  icons.MakeCurrent();
  library.Load(folder / "content");

  engine::GameObject& managers = game.Dormant("Managers");
  items = &managers.AddComponent<game::ItemManager>();
  player = &managers.AddComponent<game::Player>();
  catalogue = &managers.AddComponent<game::SpellCollection>();
  for (const std::string& key : defaults) {
    std::vector<game::SpellEntity*> all;
    library.LoadAll("Spells", all);
    for (game::SpellEntity* se : all)
      if (se->Key == key) catalogue->DefaultEntities.resize(static_cast<size_t>(se->CollectionIndex) + 1);
    // Each default spell goes in the slot of its own collection, so a default from collection 1
    // lands at index 1. A key that no spell has changes nothing.
    for (game::SpellEntity* se : all)
      if (se->Key == key) catalogue->DefaultEntities[static_cast<size_t>(se->CollectionIndex)] = se;
  }
  // Activated only now, so the catalogue already has its default spells when it wakes.
  managers.SetActive(true);
  MakeAudio();

  engine::GameObject& templates = game.Dormant("Templates");  // never active: what rows are copied from
  // Kept dormant while the panels are built beneath it, since they refer to templates and to parts
  // that are made one after another.
  engine::GameObject& canvas = game.Dormant("Canvas");
  canvas.AddComponent<engine::RectTransform>();
  MakeBook(canvas, templates, collections);

  engine::GameObject& fade = Element("Fade", &canvas);
  fade.AddComponent<engine::CanvasGroup>();
  fade.AddComponent<game::UiFade>().Animator = &Animate(fade, "Fade");

  MakeDetails(canvas, templates);

  engine::GameObject& bar = Element("PlayerPanel", &canvas);
  playerPanel = &bar.AddComponent<game::UiPlayerPanel>();
  Animate(bar, "PlayerPanel");
  playerPanel->GoldText = &Element("Gold", &bar).AddComponent<engine::Text>();
  playerPanel->LevelText = &Element("Level", &bar).AddComponent<engine::Text>();
  // Wakes the whole screen at once, after the last reference is set. The player panel is told to
  // go in only after this, when its animator is active.
  canvas.SetActive(true);
  playerPanel->GoIn();
}

// The body of a destructor runs before the members are destroyed, so the world drops its pointer
// while the animation system still exists.
BookTest::~BookTest() { world.RemoveSystem(&animation); }

namespace {

// Mono at 48000 samples a second, so 4800 samples last 0.1 seconds. The clip's name tells it from
// the others.
engine::AudioClipPtr Clip(const char* name) {
  std::vector<float> samples(4800, 0.3f);  // a tenth of a second
  return std::make_shared<engine::AudioClip>(name, 48000, 1, std::move(samples));
}

}  // namespace

void BookTest::MakeAudio() {
  engine::GameObject& object = game.Dormant("AudioManager");
  audio = &object.AddComponent<game::AudioManager>();
  // Each channel is a child object with its own source, so the six can play independently.
  auto channel = [&](const char* name) {
    engine::GameObject& child = world.CreateObject(name, &object.transform());
    engine::AudioSource& source = child.AddComponent<engine::AudioSource>();
    // Without this, activating the manager below could start the sources by itself.
    source.SetPlayOnActivate(false);
    return engine::Ref<engine::AudioSource>(&source);
  };
  audio->BackGroundMusicAudioSource = channel("Music");
  audio->MusicEventAudioSource = channel("Events");
  audio->SPellsFXAudioSource = channel("Spells");
  audio->UnitsFXAudioSource = channel("Units");
  audio->UIAudioSource = channel("UI");
  audio->UITicksAudioSource = channel("Ticks");
  audio->Error = Clip("error");
  object.SetActive(true);
}

// A null parent makes a root object. Everything built here gets a RectTransform, and what hangs
// under a dormant parent stays inactive until that parent is activated.
engine::GameObject& BookTest::Element(const std::string& name, engine::GameObject* parent) {
  engine::GameObject& o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
  o.AddComponent<engine::RectTransform>();
  return o;
}

engine::Animator& BookTest::Animate(engine::GameObject& object, const std::string& controller) {
  engine::Animator& a = object.AddComponent<engine::Animator>();
  a.SetController(controllers.Find(controller));
  // Unscaled time keeps the animation moving even if the game's time scale is changed or set to
  // zero.
  a.updateMode = engine::AnimatorUpdateMode::Unscaled;
  return a;
}

namespace {

// Does the work of Animate for an object that also carries a UiAlertBadge. It returns the animator
// because that is what rows and tabs keep a reference to.
engine::Ref<engine::Animator> Badge(engine::World& world, engine::GameObject& parent, const std::string& name,
                                    const engine::AnimatorControllerHandle& controller) {
  engine::GameObject& badge = world.CreateObject(name, &parent.transform());
  badge.AddComponent<engine::RectTransform>();
  badge.AddComponent<game::UiAlertBadge>();
  engine::Animator& a = badge.AddComponent<engine::Animator>();
  a.SetController(controller);
  a.updateMode = engine::AnimatorUpdateMode::Unscaled;
  return &a;
}

}  // namespace

// Builds the one row that every page copies. It is wired in full here because the pages are given
// nothing but a pointer to it.
engine::GameObject& BookTest::MakeRowTemplate(engine::GameObject& templates) {
  engine::GameObject& row = Element("Row", &templates);
  auto& r = row.AddComponent<game::UiSpellPageRow>();
  engine::GameObject& icon = Element("Icon", &row);
  r.Icon = &icon.AddComponent<engine::Image>();
  r.Lock = &Element("Lock", &icon).AddComponent<engine::Image>();
  r.Mark = &Element("Mark", &icon).AddComponent<engine::Image>();
  r.TextName = &Element("Name", &row).AddComponent<engine::Text>();
  engine::GameObject& price = Element("Price", &row);
  price.AddComponent<engine::Image>();
  // The button sits on the price object itself, beside its image, and both badges hang under that
  // object too.
  r.Button = &price.AddComponent<engine::Button>();
  r.Button->transition = engine::Transition::SpriteSwap;
  r.Price = &Element("Text", &price).AddComponent<engine::Text>();
  for (int i = 0; i < 3; ++i) r.DotLvl.emplace_back(&Element(fmt::format("Dot{}", i), &row).AddComponent<engine::Image>());
  r.SpriteButtonUnlock = "Unlock";
  r.SpriteButtonUnlockPressed = "UnlockPressed";
  r.SpriteButtonUpgarde = "Upgrade";
  r.SpriteButtonUpgradePressed = "UpgradePressed";
  r.SpriteButtonInfo = "Info";
  r.SpriteButtonInfoPressed = "InfoPressed";
  // Two badges with the same controller but separate animators, so one can show without the other.
  r.AlertAnimator = Badge(world, price, "Alert", controllers.Find("SpellBadge"));
  r.UpgradeAnimator = Badge(world, price, "Upgrade", controllers.Find("SpellBadge"));
  r.Animator = &Animate(row, "SpellRow");
  r._audioClip = Clip("chosen");
  return row;
}

// The text sits on a child, not on the line itself, which is why PageOutline and Block search the
// children for it.
engine::GameObject& BookTest::MakeTextTemplate(const std::string& name, engine::GameObject& templates) {
  engine::GameObject& line = Element(name, &templates);
  Element("Text", &line).AddComponent<engine::Text>();
  return line;
}

void BookTest::MakeBook(engine::GameObject& canvas, engine::GameObject& templates, int collections) {
  engine::GameObject& rowTemplate = MakeRowTemplate(templates);
  engine::GameObject& heading = MakeTextTemplate("Heading", templates);
  engine::GameObject& root = Element("Book", &canvas);
  book = &root.AddComponent<game::UiSpellBookPanel>();
  // Set while the canvas is still dormant, so it is in place when the panel wakes.
  book->StartHidden = true;
  Animate(root, "SpellBook");
  engine::GameObject& tabRow = Element("Tabs", &root);
  auto& group = tabRow.AddComponent<engine::ToggleGroup>();
  engine::GameObject& pagesAt = Element("Pages", &Element("Frame", &root));
  // Tab i and page i belong to collection i. The tabs and pages vectors are filled in the same
  // order, so a collection's index finds both.
  for (int i = 0; i < collections; ++i) {
    engine::GameObject& tabObject = Element(fmt::format("Tab{}", i), &tabRow);
    tabObject.AddComponent<engine::Image>();
    auto& tab = tabObject.AddComponent<game::UiAnimatedToggleSpellPanel>();
    tab.group = &group;
    // The first tab is the default and the first page is the only one left active below. The two
    // choices have to agree, or the book would open with a tab that doesn't match its page.
    tab.IsDefaultInGroup = i == 0;
    tab._spellCollectionIndex = i;
    tab._animator = &Animate(tabObject, "SpellTab");
    tab._spellAlertAnimator = Badge(world, tabObject, "Alert", controllers.Find("SpellBadge"));
    tab._spellUpgradeAnimator = Badge(world, tabObject, "Upgrade", controllers.Find("SpellBadge"));
    Element("Icon", &Element("Mask", &tabObject)).AddComponent<engine::Image>();
    // The target method is given by name, so the compiler won't notice if it is renamed. The index
    // travels as the argument, and turning on tab 1 asks the book for page 1.
    tab.OnValueOn.Add(root, "GoToPage", engine::OperationArg{i});
    book->Toggles.emplace_back(&tab);
    tabs.push_back(&tab);

    engine::GameObject& pageObject = Element(fmt::format("Page{}", i), &pagesAt);
    pageObject.AddComponent<engine::CanvasGroup>();
    auto& page = pageObject.AddComponent<game::UiSpellPage>();
    page.CollectionIndex = i;
    page.UiSpellPageRowPrefabs = &rowTemplate;
    page.UiSpellPageRowLevelSeparatorPrefabs = &heading;
    // Left empty here. The rows and headings that Rows and PageOutline read appear under it only
    // once the page is filled from the templates.
    page.Content = &Element("Content", &pageObject);
    pageObject.SetActive(i == 0);
    pages.push_back(&page);
  }
}

void BookTest::MakeDetails(engine::GameObject& canvas, engine::GameObject& templates) {
  engine::GameObject& root = Element("Details", &canvas);
  details = &root.AddComponent<game::UiSpellPanel>();
  details->StartHidden = true;
  Animate(root, "SpellPanel");
  details->Icon = &Element("Icon", &root).AddComponent<engine::Image>();
  details->Name = &Element("Name", &root).AddComponent<engine::Text>();
  details->Description = &Element("Description", &root).AddComponent<engine::Text>();
  engine::GameObject& buy = Element("Buy", &root);
  buy.AddComponent<engine::Button>();
  details->ButtonText = &Element("Text", &buy).AddComponent<engine::Text>();
  // Three blocks, so the index passed to Block runs from 0 to 2.
  for (int i = 0; i < 3; ++i) details->UiStats.emplace_back(&Element(fmt::format("Block{}", i), &root));
  details->UiStatLabelPrefab = &MakeTextTemplate("Label", templates);
  details->UiStatValuePrefab = &MakeTextTemplate("Value", templates);
  details->UiStatPricePrefab = &MakeTextTemplate("Price", templates);
}

// A key that isn't found records a failure but doesn't stop the test, so the caller may be left
// with null.
game::SpellEntity* BookTest::Spell(const std::string& key) const {
  std::vector<game::SpellEntity*> all;
  library.LoadAll("Spells", all);
  for (game::SpellEntity* se : all)
    if (se->Key == key) return se;
  ADD_FAILURE() << "no spell " << key;
  return nullptr;
}

std::vector<game::UiSpellPageRow*> BookTest::Rows(int collection) const {
  std::vector<game::UiSpellPageRow*> rows;
  // The index isn't checked, so the collection must be one that the fixture's spells gave a page
  // to.
  pages[static_cast<size_t>(collection)]->Content->GetComponentsInChildren(rows);
  return rows;
}

game::UiSpellPageRow* BookTest::Row(const std::string& key) const {
  std::vector<game::UiSpellPageRow*> rows;
  book->gameObject().GetComponentsInChildren(rows);
  for (game::UiSpellPageRow* row : rows)
    if (row->spellEntity && row->spellEntity->Key == key) return row;
  ADD_FAILURE() << "no row shows " << key;
  return nullptr;
}

// Gives the page from top to bottom as one list, with a spell's key for each row and the shown
// text for each heading.
std::vector<std::string> BookTest::PageOutline(int collection) const {
  std::vector<std::string> outline;
  for (engine::Transform* child : pages[static_cast<size_t>(collection)]->Content->transform().Children()) {
    if (!child->gameObject().ActiveSelf()) continue;  // on its way out
    // The row test has to come first, because a row holds texts of its own and would otherwise be
    // listed by one of those instead of by its key.
    if (auto* row = child->gameObject().GetComponent<game::UiSpellPageRow>()) outline.push_back(row->spellEntity->Key);
    else if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>()) outline.push_back(text->text());
  }
  return outline;
}

std::vector<std::string> BookTest::Block(int index) const {
  std::vector<std::string> lines;
  // Inactive children are skipped as in PageOutline, and a child without a text adds no line.
  for (engine::Transform* child : details->UiStats[static_cast<size_t>(index)]->transform().Children())
    if (child->gameObject().ActiveSelf())
      if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>()) lines.push_back(text->text());
  return lines;
}

void BookTest::Seconds(float seconds) {
  const float step = 1.0f / 60.0f;
  // Time moves in whole frames, rounded to the nearest: 0.5 seconds is 30 frames and 0.11 is 7.
  // Plain truncation could lose a frame when the float division comes out just under a whole
  // number.
  game.Step(static_cast<int>(std::lround(seconds / step)), step);
}

int BookTest::Triggered(const std::string& trigger) const {
  // Counts by name over all animators since the fixture was made, so a test that cares about one
  // action should compare the count before and after it.
  return static_cast<int>(std::count(triggers_.begin(), triggers_.end(), trigger));
}

}  // namespace booktest
