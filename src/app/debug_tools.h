#pragma once

#include <array>

#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Button;
class Text;

// The labels of the damage averages: one in general, and one for "all skills".
class DebugDamageAveTxt : public Component {
 public:
  Text* txt = nullptr;
  Text* 全スキルtxt = nullptr;
};

// Takes the development aids out of the scene at start-up. Either may be unset.
class DebugMana : public Component, public Instance<DebugMana> {
 public:
  GameObject* ShortcutButtonObj = nullptr;
  DebugDamageAveTxt* DamageAveTxt = nullptr;

  void InitInst();
};

// Shows the lowest frame rate of the last three samples, and the number of soldiers.
class DebugFPS : public Component {
 public:
  static inline int heisiTimes = 0;  // soldiers

  Text* text = nullptr;

 private:
  void update() override;

  int frameCount = 0;
  double prevTime = 0;
  float fps1 = 0;  // as shown
  std::array<float, 3> samples_{};
  std::size_t nextSample_ = 0;
};

// The panel of debug buttons. No scene has it. Only the first button acts; the others are cheats, and do nothing.
class DebugFuncMana : public Component {
 public:
  // "Heroes appear without limit".
  static inline bool isHeroMugenSyutugen = false;

  // "Show one floor only".
  Button* _1階だけ表示Btn = nullptr;
  bool is1階だけ表示 = false;

  static void BUTTON_Debug_HeroMugenSyutugen();

  static void BUTTON_Debug_出撃している全Unit削除() {}  // remove all units
  static void BUTTON_Debug_1階だけ表示() {}
  static void BUTTON_Debug_全出撃切り替え() {}                  // switch all sorties
  static void BUTTON_Debug_クリスタルとその他消費アイテム() {}  // give crystals and other consumables

  // Set skill (スキル) levels: of all skills, of the status skills (ステータス), and of the others (非ステータス).
  static void BUTTON_Debug_スキル0v() {}
  static void BUTTON_Debug_スキル10v() {}
  static void BUTTON_Debug_スキル25pLv() {}
  static void BUTTON_Debug_スキルMaxLv() {}
  static void BUTTON_Debug_スキル0v_ステータス() {}
  static void BUTTON_Debug_スキル10v_ステータス() {}
  static void BUTTON_Debug_スキル25pLv_ステータス() {}
  static void BUTTON_Debug_スキルMaxLv_ステータス() {}
  static void BUTTON_Debug_スキル0v_非ステータス() {}
  static void BUTTON_Debug_スキル10v_非ステータス() {}
  static void BUTTON_Debug_スキル25pLv_非ステータス() {}
  static void BUTTON_Debug_スキルMaxLv_非ステータス() {}
};

// A place in the scene for an analytics service. It has no behaviour: events are sent from ads/analytics.h.
class GoogleAnalyst_QOR : public Component {};

}  // namespace quarvel
