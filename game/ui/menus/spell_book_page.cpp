#include "game/ui/menus/spell_book_page.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text.h"
#include "game/spells/spell_collection.h"
#include "game/ui/menus/spell_book_row.h"
#include "game/ui/menus/spell_book_texts.h"

namespace game {

void UiSpellPage::OnActivate() {
  const SpellCollection* spells = SpellCollection::Instance();
  const std::vector<SpellEntity*>* collection = spells ? spells->GetCollectionByIndex(CollectionIndex) : nullptr;
  RefreshContent(collection ? *collection : std::vector<SpellEntity*>{});
}

void UiSpellPage::RefreshContent(const std::vector<SpellEntity*>& collection) {
  engine::GameObject* content = Content.Get();
  if (!content) return;
  engine::Transform& parent = content->transform();
  // Out of the layout and of every row lookup at once; destruction itself waits for the frame's end.
  for (int i = parent.ChildCount(); i-- > 0;) {
    engine::GameObject& old = parent.Child(i)->gameObject();
    old.SetActive(false);
    world().Destroy(old);
  }

  std::vector<SpellEntity*> ordered(collection.begin(), collection.end());
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const SpellEntity* a, const SpellEntity* b) { return a->MinLevelPlayer < b->MinLevelPlayer; });
  int level = 1;
  for (SpellEntity* spell : ordered) {
    if (spell->MinLevelPlayer > level) {
      if (const engine::GameObject* heading = UiSpellPageRowLevelSeparatorPrefabs.Get()) {
        engine::GameObject& made = world().Instantiate(*heading, &parent);
        made.name = "Level" + std::to_string(spell->MinLevelPlayer);
        if (auto* text = made.GetComponentInChildren<engine::Text>())
          text->SetText(engine::FormatComposite(SpellBookText("SpellBookLevelHeading"), {int64_t{spell->MinLevelPlayer}}));
      }
      level = spell->MinLevelPlayer;
    }
    if (const engine::GameObject* rowPrefab = UiSpellPageRowPrefabs.Get()) {
      engine::GameObject& made = world().Instantiate(*rowPrefab, &parent);
      made.name = spell->Key;  // a path of its own for each row
      if (auto* row = made.GetComponent<UiSpellPageRow>()) {
        row->SetSpell(*spell);
        // A page turned to in an open book shows its badges at once, as the page it replaced did.
        row->RefreshAlerts();
      }
    }
  }
}

}  // namespace game
