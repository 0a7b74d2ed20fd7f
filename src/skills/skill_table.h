#pragma once

#include "skills/skill_names.h"

namespace quarvel {

// PENDING: only what the battle calls.
class SolSkillDataMana {
 public:
  struct SkillData {
    static constexpr double ローグ_クリティカル攻撃力倍率 = 2;
    static constexpr double 忍者_つばめがし＿＿攻撃力倍率 = 2;
    static constexpr double 白銀の騎士_神速＿＿＿＿＿攻撃力倍率 = 1.5;
    static constexpr double 変身プリセンスナイト攻撃力倍率 = 3;

    int GetCurrentSkillLV() const { return 0; }
    double GetParameter1Double(int = 0) const { return 1; }
    float GetParameter1Float(int = 0) const { return 1; }
    double GetParameter2Double(int = 0) const { return 1; }
  };

  static const SkillData* GetSolSkillDataアイテム強化系(int) { return nullptr; }
  static const SkillData* GetSolSkillData(int, SolSkillName) {
    static const SkillData none;
    return &none;
  }
};

}  // namespace quarvel
