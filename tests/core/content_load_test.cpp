// Good content: a scene built from templates with field overrides, references of every kind resolved,
// callback lists that call their operations, and data assets read by folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/content_library.h"
#include "engine/core/world.h"
#include "tests/core/content_test_types.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::Probe;
using coretest::Relic;
using coretest::Spell;
using coretest::Tower;

namespace {

// Each test gets its own content folder, a library loaded from it and a world that takes its
// scenes from that library. The fixture stops short of loading the scene, so a test can empty the
// journal first and see exactly what the load writes.
class GoodContent : public ::testing::Test {
 protected:
  // The order matters: the types are registered and the files written before Load reads them, and
  // the world gets its scene source last, before a test asks for "Battle".
  void SetUp() override {
    coretest::RegisterContentTypes();
    // The template gives Tower its required Damage, so an instance may leave it out. "Target" and
    // the "OnFire" target name Bolt, a child of the template itself, which lets the tests check
    // that each instance points at its own Bolt.
    content.Write("templates/Ballista.json", R"({
      "name": "Ballista",
      "components": [
        {"type": "Probe", "Label": "ballista"},
        {"type": "Tower", "Damage": 5, "Range": 2.5, "Target": "Bolt", "Projectile": "template:Arrow",
         "Spell": "asset:Spells/Fire", "OnFire": [{"target": "Bolt", "operation": "Ping"}]}],
      "children": [{"name": "Bolt", "components": [{"type": "Probe", "Label": "bolt"}]}]})");
    // Arrow lies in a subfolder but is referred to as "template:Arrow", so the folder is not part
    // of a template's name.
    content.Write("templates/ammo/Arrow.json", R"({"components": [{"type": "Probe", "Label": "arrow"}]})");
    content.Write("assets/Spells/Fire.json",
                  R"({"type": "Spell", "Title": "Fire", "Cost": 3, "Projectile": "template:Arrow", "Upgrade": "asset:Spells/Inferno"})");
    content.Write("assets/Spells/Inferno.json", R"({"type": "Spell", "Title": "Inferno", "Cost": 7})");
    content.Write("assets/Spells/cold/Frost.json", R"({"type": "Spell", "Title": "Frost", "Cost": 2})");
    content.Write("assets/Relics/Crown.json", R"({"type": "Relic", "Power": 9})");
    content.Write("scenes/scenes.json", R"({"scenes": ["Battle"]})");
    // East names West as its Partner although West comes later in the list, so the reference can
    // be settled only once both objects exist. West gives a whole OnFire list of its own, and its
    // Target names Castle, an object outside the instance.
    content.Write("scenes/Battle.json", R"({"objects": [
      {"name": "Castle", "position": [0, 0, 5], "components": [{"type": "Probe", "Label": "castle"}]},
      {"template": "Ballista", "name": "East", "position": [4, 0, 0],
       "components": [{"type": "Tower", "Range": 9, "Partner": "West"}]},
      {"template": "Ballista", "name": "West",
       "components": [{"type": "Tower", "Target": "Castle", "Element": "Ice",
                       "OnFire": [{"target": "East/Bolt", "operation": "Say", "arg": "volley"}]}],
       "children": [{"name": "Banner", "components": [{"type": "Probe", "Label": "banner"}]}]}]})");
    library.Load(content.Root());
    world.SetSceneSource(&library);
  }
  // Members are destroyed in reverse order, so the world goes before the library it points to, and
  // the folder goes last.
  coretest::TempContent content;
  ContentLibrary library;
  World world;
};

}  // namespace

TEST_F(GoodContent, TemplateInstancesTakeTheirOverridesAndKeepTheRestOfTheTemplate) {
  ASSERT_TRUE(world.LoadScene("Battle"));
  GameObject* east = world.FindObject("East");
  GameObject* west = world.FindObject("West");
  ASSERT_NE(east, nullptr);
  ASSERT_NE(west, nullptr);
  Tower& e = *east->GetComponent<Tower>();
  Tower& w = *west->GetComponent<Tower>();

  EXPECT_EQ(east->transform().Position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(e.damage, 5) << "a required field the template gave need not be repeated";
  EXPECT_EQ(e.range, 9.0f);
  EXPECT_EQ(w.range, 2.5f);
  // Neither the template nor East gives an Element, so this is the initial value of the member in
  // Tower.
  EXPECT_EQ(e.element, coretest::Element::Fire);
  EXPECT_EQ(w.element, coretest::Element::Ice);
  EXPECT_EQ(e.target.Get(), world.FindObject("East/Bolt")) << "a template's inner reference points into the instance";
  EXPECT_EQ(w.target.Get(), world.FindObject("Castle"));
  // Partner is a reference to a component, so the name "West" has to lead to the Tower on that
  // object and not to the object.
  EXPECT_EQ(e.partner.Get(), &w);
  EXPECT_EQ(e.projectile.Get(), library.Template("Arrow"));
  EXPECT_EQ(e.spell.Get(), library.Asset("Spells", "Fire"));
  EXPECT_NE(world.FindObject("West/Banner"), nullptr) << "an instance may add children";
  EXPECT_EQ(world.FindObject("East/Banner"), nullptr);

  // The template itself is untouched by its instances.
  const Tower& t = *library.Template("Ballista")->GetComponent<Tower>();
  // East's Range of 9 was written to its copy; the template still has 2.5.
  EXPECT_EQ(t.range, 2.5f);
  EXPECT_EQ(t.target.Get(), &library.Template("Ballista")->transform().Find("Bolt")->gameObject());
}

TEST_F(GoodContent, CallbackListsCallTheirOperationsWithTheirArguments) {
  ASSERT_TRUE(world.LoadScene("Battle"));
  // Drops the create and activate lines of the load, leaving only what the two Fire calls write.
  coretest::TakeJournal();
  world.FindObject("East")->GetComponent<Tower>()->Fire();
  world.FindObject("West")->GetComponent<Tower>()->Fire();
  // East runs the template's list and pings its own Bolt. West's list replaced the template's
  // instead of adding to it, otherwise a second "bolt.ping" would stand before "bolt.say:volley".
  EXPECT_EQ(coretest::TakeJournal(), (std::vector<std::string>{"bolt.ping", "bolt.say:volley"}));
}

TEST_F(GoodContent, ASceneIsCreatedWholeBeforeAnyOfItIsActivated) {
  // The journal is shared by the whole process, so lines left from before the load must go first.
  coretest::TakeJournal();
  ASSERT_TRUE(world.LoadScene("Battle"));
  std::vector<std::string> j = coretest::TakeJournal();
  // Objects follow the scene's order, parents before children: Castle, East with its Bolt, then
  // West with its Bolt and the added Banner. All six are created before the first is activated.
  EXPECT_EQ(j, (std::vector<std::string>{"castle.create", "ballista.create", "bolt.create", "ballista.create", "bolt.create",
                                         "banner.create", "castle.activate", "ballista.activate", "bolt.activate",
                                         "ballista.activate", "bolt.activate", "banner.activate"}));
  std::vector<Tower*> towers;
  world.FindAll(towers);
  // Two instances and no third: the Tower on the template is not an object of the world.
  ASSERT_EQ(towers.size(), 2u);
  EXPECT_EQ(&towers[0]->gameObject(), world.FindObject("East"));
}

TEST_F(GoodContent, ValidatingScenesRunsNoComponentAndLeavesTheWorldCurrent) {
  // Made current beforehand, so that another world left current by the validation would show in
  // the last check.
  world.MakeCurrent();
  coretest::TakeJournal();
  library.ValidateScenes();
  EXPECT_EQ(coretest::TakeJournal(), std::vector<std::string>{});
  EXPECT_EQ(World::Current(), &world);
}

TEST_F(GoodContent, DataAssetsAreReadByFolderWithReferencesToOneAnotherAndToTemplates) {
  std::vector<Spell*> spells;
  library.LoadAll("Spells", spells);
  std::vector<std::string> titles;
  for (Spell* s : spells) titles.push_back(s->title);
  // Fire and Inferno lie directly in Spells and come before Frost from the subfolder "cold". Frost
  // still reports "Spells" as its folder.
  EXPECT_EQ(titles, (std::vector<std::string>{"Fire", "Inferno", "Frost"})) << "file order, subfolders included";
  EXPECT_EQ(spells[2]->name, "Frost");
  EXPECT_EQ(spells[2]->folder, "Spells");
  EXPECT_EQ(spells[0]->upgrade.Get(), spells[1]);
  EXPECT_EQ(spells[0]->projectile.Get(), library.Template("Arrow"));

  std::vector<Relic*> relics;
  library.LoadAll("Relics", relics);
  ASSERT_EQ(relics.size(), 1u);
  EXPECT_EQ(relics[0]->power, 9);
  // The list still holds three spells here, so an empty result also shows that LoadAll replaces
  // the contents of the list instead of appending.
  library.LoadAll("Relics", spells);
  EXPECT_TRUE(spells.empty()) << "only assets of the asked type";
  EXPECT_TRUE(library.AssetsIn("Quests").empty());
}

TEST_F(GoodContent, InstantiatingATemplateNamesTheCopyAndPointsItIntoItself) {
  GameObject& copy = world.Instantiate(*library.Template("Ballista"));
  EXPECT_EQ(copy.name, "Ballista(Clone)");
  Tower& t = *copy.GetComponent<Tower>();
  EXPECT_EQ(t.target.Get(), &copy.transform().Find("Bolt")->gameObject());
  EXPECT_EQ(t.projectile.Get(), library.Template("Arrow")) << "a reference to another template keeps its target";
  ASSERT_EQ(t.onFire.Entries().size(), 1u);
  // The callback entry and the Target field both named Bolt in the template, and both must now
  // lead to the same Bolt in the copy.
  EXPECT_EQ(t.onFire.Entries()[0].target.Get(), t.target.Get());
}
