/*
 * Answers whether a touch may reach the battle field or the menu, and what lies under a point.
 * Windows enter and leave the blocking set through static calls; IsGameTouch() checks that set,
 * the loading screen and the modal windows, while IsMenuTouch() needs a started game and no modal
 * window. Questions about an area go through UITouchCheck, which keeps its last answer for the
 * frame.
 */
#include "screens/touch_router.h"

#include <algorithm>
#include <glm/common.hpp>

#include "battle/main_game.h"
#include "economy/quests/quest_manager.h"
#include "engine/frame_time.h"
#include "engine/ui/canvas.h"
#include "screens/overlays/loading_screen.h"
#include "screens/windows/popup.h"

namespace quarvel {
namespace {

bool isShown(const GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

void MainTuchCheck::awake() { publish(this); }

void MainTuchCheck::AddNotTouchObj(GameObject& window) {
  // Removing it first keeps a single entry for a window that is added again.
  RemoveNotTouchObj(window);
  if (inst) inst->otherList.emplace_back(&window);
}

void MainTuchCheck::RemoveNotTouchObj(GameObject& window) {
  if (inst) std::erase(inst->otherList, &window);
}

bool MainTuchCheck::isModalOpen() const {
  return OverloadWindowMana::IsActiveComPopWindow() || isShown(optionWindow) || isShown(uiWallBackObj) ||
         (kuestMana && kuestMana->kuestuStartMati);
}

bool MainTuchCheck::IsGameTouch() {
  if (std::ranges::any_of(otherList, isShown, &Ref<GameObject>::get)) return false;
  // Nothing in the set is shown by now, so windows that were hidden without being removed are
  // dropped. Such a window must be added again when it is next shown.
  otherList.clear();
  const bool loading = AllLoadingScreen::inst && AllLoadingScreen::inst->isON();
  return !loading && !isModalOpen();
}

bool MainTuchCheck::IsMenuTouch() const { return MainGame::inst && MainGame::inst->gameStartOn && !isModalOpen(); }

bool MainTuchCheck::IsSkillButtonTouch(Vec2 screenPoint) {
  return UITouchCheck::CheckUI(UITouchCheck::Type::SKillButtons, screenPoint);
}

bool MainTuchCheck::IsBottomMenuAndList(Vec2 screenPoint) {
  return UITouchCheck::CheckUI(UITouchCheck::Type::BottomMenuAndList, screenPoint);
}

bool MainTuchCheck::IsTopJump(Vec2 screenPoint) {
  return UITouchCheck::CheckUI(UITouchCheck::Type::TopJump, screenPoint);
}

void UITouchCheck::start() { publish(this); }

bool UITouchCheck::CheckUI(Type type, Vec2 screenPoint) {
  // Cutting off the fractions lets (100.2, 50.7) and (100.9, 50.1) share one answer.
  return inst && inst->_CehckUI(type, glm::trunc(screenPoint));
}

bool UITouchCheck::_CehckUI(Type type, Vec2 pixel) {
  // The frame number is part of the question, so an answer is reused within one frame only.
  const Query query{type, pixel, Time::frameCount()};
  if (query == lastQuery_) return lastAnswer_;

  std::vector<GameObject*> results;
  Canvas::hitTest(pixel, results);
  lastQuery_ = query;
  lastAnswer_ = std::ranges::any_of(results, [&](const GameObject* hit) {
    if (type == Type::BottomMenuAndList) return hit == MenuButtons || hit == List;
    if (type == Type::TopJump) return hit == TopJump;
    return std::ranges::find(SKillButtons, hit) != SKillButtons.end();
  });
  return lastAnswer_;
}

void UIMouseOverHantei::onEnable() { instant = this; }

void UIMouseOverHantei::onDisable() { instant = nullptr; }

bool UIMouseOverHantei::IsMouseOver(Vec2 mPos) {
  if (!instant) return false;
  GameObject& element = instant->object();
  const Vec2 offset = mPos - element.position();
  // A size of 200 by 80 at a scale of 0.5 covers 100 by 40. With the corner at (300, 100), x from
  // 300 to 400 and y from 100 to 140 lie inside, edges included.
  const Vec2 size = element.rect().size() * element.worldScale();
  return offset.x >= 0 && offset.x <= size.x && offset.y >= 0 && offset.y <= size.y;
}

}  // namespace quarvel
