#pragma once

#include <optional>
#include <vector>

#include "battle/units/unit.h"

namespace quarvel {

// PENDING: only the hooks that the battle calls.
class SoldierSkillMana : public Component {
 public:
  static inline int 連続攻撃回数_ドラゴンナイト_ドラゴンバースト = 0;
  static inline int 連続攻撃回数_白銀の騎士_天命 = 0;

  static int Is兵士スキル_プリンセスナイト_天使の加護_GetVal(const My&) { return 0; }
  static std::optional<float> Is兵士スキル_汎用_突撃_GetVal(const My&) { return std::nullopt; }
  static float Is兵士スキル_汎用_不動_GetVal(const My&) { return 0; }
  static double Is兵士スキル_錬金術士_ライフポション_GetVal() { return 1; }
  static double Is兵士スキル_忍者_秘伝の述_GetVal() { return 1; }
  static float Is兵士スキル_ドラゴンナイト_竜心臓_GetVal() { return 1; }
  static float Is兵士スキル_魔剣士_ヘイスト_移動速度GetVal(const struct dataMyPrame&) { return 1; }
  static float Is兵士スキル_汎用_訓練_GetVal(int) { return 1; }
  static float Is兵士スキル_将軍_指揮_GetVal() { return 1; }
  static bool Is兵士スキル_テイマー_召喚(const My&, CreateReason) { return false; }
  static bool Is兵士スキル_黒騎士_影の力(const My&) { return false; }
  static bool Is兵士スキル_プリンセスナイト_真の姿(const My&) { return false; }
  static bool Is兵士スキル_魔闘士_戦神(const My&) { return false; }
  static bool Is兵士スキル_パラディン_ホーリーランス(const My&) { return false; }
  static bool Is兵士スキル_白銀の騎士_神速(const My&) { return false; }
  static bool Is兵士スキル_侍_つばめがえし(const My&) { return false; }
  static bool Is兵士スキル_黒錬金術士_禁呪複製(const My&) { return false; }
  static bool Is兵士スキル_黒魔術師_前線送り(const My&) { return false; }
  static bool Is兵士スキル_ローグ_クリティカル(const My&) { return false; }
  static bool Is兵士スキル_忍者_影ぬい(const My&) { return false; }
  static bool Is兵士スキル_聖女_蘇生(const My&) { return false; }
  static bool Is兵士スキル_錬金術師_人形生物(const My&) { return false; }
  static bool Is兵士スキル_黒錬金術士_未完成のエリクサー(const My&) { return false; }
  static bool Is兵士スキル_剣聖_剣聖の一撃(const My&, int /*attackCount*/) { return false; }
  static bool Is兵士スキル_クルセイダー_聖騎士の加護() { return false; }
  static bool Is兵士スキル_シスター_ヒール() { return false; }
  static bool Is兵士スキル_聖女_エキストラヒール() { return false; }
  static bool Is兵士スキル_魔法使い_ファイアー() { return false; }
  static bool Is兵士スキル_赤魔導士_メテオ() { return false; }
  static bool Is兵士スキル_赤魔導士_古代メテオ() { return false; }
  static bool Is兵士スキル_天女_雷() { return false; }
  static bool Is兵士スキル_ドラゴンナイト_ドラゴンバースト() { return false; }
  static bool Is兵士スキル_白銀の騎士_天命() { return false; }
  static bool Is兵士スキル_黒魔術師_デバフ() { return false; }
  static bool Is兵士スキル_天女_天の光() { return false; }

  static void EffectAct_プリンセスナイト_天使の加護(My&) {}
  static void EffectAct_テイマー_召喚(My&) {}
  static void EffectAct_黒騎士_影の力(My&) {}
  static void EffectAct_プリンセスナイト_真の姿(My&) {}
  static void EffectAct_魔闘士_戦神(My&) {}
  static void EffectAct_黒錬金術士_禁呪複製(My&) {}
  static void EffectAct_黒魔術師_前線送り(My&) {}
  static void EffectAct_クルセイダー_聖騎士の加護(My&) {}
  static void EffectAct_聖女_蘇生(My&) {}
  static void EffectAct_錬金術師_人形生物(My&) {}
  static void EffectAct_黒錬金術士_未完成のエリクサー(My&) {}
  static void EffectAct_シスター_ヒール(My&) {}
  static void EffectAct_パラディン_ホーリーランス(My&, Enemy&) {}
  static void EffectAct_ローグ_クリティカル(My&, Enemy&) {}
  static void EffectAct_剣聖_剣聖の一撃(My&, Enemy&) {}
  static void EffectAct_忍者_影ぬい(My&, Enemy&) {}
  static void EffectAct_魔闘士_戦神_自爆(My&, Enemy&) {}
  static void EffectAct_白銀の騎士_神速(My&, Vec2 /*target*/, Enemy&) {}
  static void EffectAct_侍_つばめがえし(My&, Vec2 /*target*/, Enemy&) {}
  static void EffectAct_聖女_エキストラヒール(int /*floorIndex*/, const std::vector<My*>&) {}
  static void EffectAct_魔法使い_ファイアー(Enemy&) {}
  static void EffectAct_赤魔導士_メテオ(Enemy&) {}
  static void EffectAct_赤魔導士_古代メテオ(Enemy&) {}
  static void EffectAct_天女_雷(Enemy&) {}
  static void EffectAct_黒魔術師_デバフ(Enemy&) {}
  static void EffectAct_ドラゴンナイト_ドラゴンバースト(int /*floorIndex*/) {}
  static void EffectAct_白銀の騎士_天命(int /*floorIndex*/) {}
};

}  // namespace quarvel
