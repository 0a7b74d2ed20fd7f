/*
 * Labels the four tabs, passes their presses to the list window and keeps their look up to date.
 * UPD() has to be called regularly with the time passed: it sets the sprites on each call, but the
 * "!" marks only at intervals.
 */
#include "screens/hud/bottom_menu.h"

#include "app/audio/sound_effects.h"
#include "battle/main_game.h"
#include "economy/upgrades/upgrades.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"
#include "screens/touch_router.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

constexpr float kMarkSeconds = 1.1f;

}  // namespace

void MainBottomUIMana::start() {
  bottomButton1->buttonTMP->setText(L::gTMP("yuupawa"));
  bottomButton2->buttonTMP->setText(L::gTMP("兵士"));
  bottomButton3->buttonTMP->setText(L::gTMP("装備アイテムn"));
  bottomButton4->buttonTMP->setText(L::gTMP("ショップ"));
}

void MainBottomUIMana::UPD(float dTime) {
  markOpenTab();
  bikkuriUpadateTime += dTime;
  // The upgrades are asked only once 1.1 seconds have added up, so a mark can lag behind the
  // player's means by about that long.
  if (bikkuriUpadateTime < kMarkSeconds) return;
  bikkuriUpadateTime = 0;
  ParameMane& upgrades = *MainGame::inst->parameMane;
  heroBikkuri->setActive(upgrades.heroBikkuriyouKakunin());
  soldierBikkuri->setActive(upgrades.soldierBikkuriyouKakunin());
}

// Not through onHigh(): the open tab has to stay pressable, as that closes it.
void MainBottomUIMana::markOpenTab() {
  const auto mark = [open = bottomMainListWindowMana->currentWindowType()](ButtonW* button, WindowType tab) {
    button->image->sprite = tab == open ? button->high : button->normal;
  };
  mark(bottomButton1, WindowType::HeroWindow);
  mark(bottomButton2, WindowType::SoldierWindow);
  mark(bottomButton3, WindowType::ItemWindow);
  mark(bottomButton4, WindowType::ShopWindow);
}

void MainBottomUIMana::pressTab(WindowType tab) {
  // While menu touches are barred, a press is dropped before the sound, so nothing suggests that
  // it was taken.
  if (!MainTuchCheck::inst->IsMenuTouch()) return;
  AudioSound::Sound_System_Ok();
  bottomMainListWindowMana->ListWindowClick(tab, true);
}

}  // namespace quarvel
