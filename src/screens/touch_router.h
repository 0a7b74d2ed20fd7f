#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class KuesutoMana;

// The touch router ("Tuch": touch). It tells the battle field and the bottom menu whether they may take a touch now,
// and which part of the interface lies under a point.
class MainTuchCheck : public Component, public Instance<MainTuchCheck> {
 public:
  GameObject* optionWindow = nullptr;
  GameObject* uiWallBackObj = nullptr;  // the modal wall
  KuesutoMana* kuestMana = nullptr;

  // A window in the blocking set keeps touches from the battle field while it is shown. Without a router, as on the
  // title screen, both do nothing.
  static void AddNotTouchObj(GameObject& window);
  static void RemoveNotTouchObj(GameObject& window);

  bool IsGameTouch();
  // Unlike IsGameTouch(), this minds neither the blocking set nor the loading screen.
  bool IsMenuTouch() const;

  static bool IsSkillButtonTouch(Vec2 screenPoint);
  static bool IsBottomMenuAndList(Vec2 screenPoint);
  static bool IsTopJump(Vec2 screenPoint);

 private:
  void awake() override;
  bool isModalOpen() const;

  std::vector<Ref<GameObject>> otherList;  // the blocking set
};

// Finds out whether a screen point lies over one of the interface's three areas. An area is made of hit graphics;
// what else is in front of them or behind them does not matter.
class UITouchCheck : public Component, public Instance<UITouchCheck> {
 public:
  enum class Type { SKillButtons, BottomMenuAndList, TopJump };

  std::vector<GameObject*> SKillButtons;  // and whatever else lies over the battle field and keeps its taps
  GameObject* List = nullptr;
  GameObject* MenuButtons = nullptr;
  GameObject* TopJump = nullptr;

  static bool CheckUI(Type type, Vec2 screenPoint);

 private:
  struct Query {
    Type type;
    Vec2 pixel;
    std::int64_t frame;
    bool operator==(const Query&) const = default;
  };

  void start() override;
  bool _CehckUI(Type type, Vec2 pixel);

  // The battle asks the same question several times a frame.
  std::optional<Query> lastQuery_;
  bool lastAnswer_ = false;
};

// Tells whether a point lies over this element, whose pivot is its lower left corner ("Hantei": test).
class UIMouseOverHantei : public Component {
 public:
  // False while no such element is enabled.
  static bool IsMouseOver(Vec2 mPos);

 private:
  void onEnable() override;
  void onDisable() override;

  static inline UIMouseOverHantei* instant = nullptr;
};

}  // namespace quarvel
