/*
 * Shows an emblem above the last floor and opens a message when it is tapped. OnMyTopFloor places
 * it and fades it in once the best floor is high enough; from then on update hides it after a
 * reset or follows a press until its release. Both ends of a tap go through IsHIT, which first
 * rules out touches that belong to the interface.
 */
#include "screens/hud/top_floor_marker.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/geometry.h"
#include "economy/hub.h"
#include "engine/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/tween.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "save/counters.h"
#include "screens/touch_router.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

constexpr float kAlpha = 0.85f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kHitRadius = 125;

// If ZissouFloorIndex were 300, a best floor of 299 would be enough.
bool hasReachedTop() { return DataVIro81Wrapper::bestFloor_bfo0() >= EnemyFloorManager::ZissouFloorIndex - 1; }

void openClosingMessage() {
  const auto line = [](int number) { return L::gTMP(fmt::format("TopFloorMessage{}", number)); };
  // The eight lines come from the keys TopFloorMessage1 to TopFloorMessage8. The second has its
  // "[0]" replaced by the version, the third by the game's name.
  const std::string text = fmt::format(
      "<size=120%>{}</size><size=35%>\n\n</size><size=95%>{}</size>\n{}\n{}<size=85%>\n\n\n{}\n{}<size=80%>\n\n{}\n{}",
      line(1), QORStr::Rep(line(2), "[0]", fmt::format("Ver {}", MainParameMana::currentVar)),
      QORStr::Rep(line(3), "[0]", L::gTMP("Quarvel")), line(4), line(5), line(6), line(7), line(8));
  CommonPopWindow* popup = OverloadWindowMana::ComMesageButton1(L::gTMP("最上階!"), text, L::gTMP("閉じる"));
  popup->SetTextSize(22);
  popup->SetWH(580, 560);
}

}  // namespace

void TopFloorLogo::OnMyTopFloor() {
  // Later calls in the same run stop here; otherwise each would start the fade again from nothing.
  if (isOnMyTopFloor || !hasReachedTop()) return;
  isOnMyTopFloor = true;
  if (!L::IsContry(kJapanese)) sr->setSprite(engSP);
  object().setPosition({object().position().x, kFloorHeight * (EnemyFloorManager::ZissouFloorIndex + 2) - 20});
  sr->setEnabled(true);
  sr->color = Color::grey(1, 0);
  tweenAlpha(*sr, kAlpha, kFadeSeconds);
}

void TopFloorLogo::update() {
  if (!isOnMyTopFloor) return;
  if (!hasReachedTop()) {  // a game reset
    // Clearing the first flag lets the next run show the emblem again, and clearing the second
    // drops a press that the reset interrupted.
    isOnMyTopFloor = isPressHIT = false;
    sr->setEnabled(false);
  } else if (Input::pointerDown() && IsHIT()) {
    isPressHIT = true;
    sr->color = Color::grey(0.5f, kAlpha);
  } else if (Input::pointerUp() && isPressHIT) {
    isPressHIT = false;
    sr->color = Color::grey(1, kAlpha);
    // A finger that slid off before the release restores the tint but opens nothing.
    if (IsHIT()) openClosingMessage();
  }
}

bool TopFloorLogo::IsHIT() const {
  const Vec2 pointer = Input::pointerPosition();
  if (!MainTuchCheck::inst->IsGameTouch() || MainTuchCheck::IsSkillButtonTouch(pointer) ||
      MainTuchCheck::IsBottomMenuAndList(pointer)) {
    return false;
  }
  // The pointer is converted first, so the radius is in world units.
  return glm::distance(gameCamera->gameCamera->screenToWorld(pointer), object().position()) < kHitRadius;
}

}  // namespace quarvel
