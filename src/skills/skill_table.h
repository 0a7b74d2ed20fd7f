#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/instance.h"
#include "save/mediator.h"
#include "skills/skill_names.h"

namespace quarvel {

class Sprite;

// The catalogue of soldier skills: which kind holds which, and what each is worth at a level. It is built once and
// never changes; the levels are in the save data. The component only holds the icons.
class SolSkillDataMana : public Component, public Instance<SolSkillDataMana> {
 public:
  // One skill of one soldier kind. A skill that several kinds hold is levelled separately for each.
  class SkillData {
   public:
    // Attack factors (攻撃力倍率): on a transformed princess knight's floor, and of three strikes.
    static constexpr double 変身プリセンスナイト攻撃力倍率 = 3;
    static constexpr double 忍者_つばめがし＿＿攻撃力倍率 = 2;
    static constexpr double ローグ_クリティカル攻撃力倍率 = 2;
    static constexpr double 白銀の騎士_神速＿＿＿＿＿攻撃力倍率 = 1.5;

    SkillData(int holder, int index, SolSkillName name);

    int soldierID;
    int skillIndex;  // in the holder's list
    int saveId;      // the key of its levels in the cloud record
    SolSkillType skillType;
    SolSkillName skillName;
    int maxLv;

    static int GetSkillNameId(SolSkillName name);
    static int GetMaxLv(SolSkillName name);
    // The middle of the skill's text keys.
    static std::string_view GetSkillNameStr(SolSkillName name);
    // The item that the skill strengthens, if any.
    static std::optional<int> IsSkillNameItem系(SolSkillName name);

    const Sprite* ico() const;
    int GetCurrentSkillLV() const;
    bool isLearnt() const { return GetCurrentSkillLV() > 0; }
    bool IsMaxLv() const { return maxLv != 0 && GetCurrentSkillLV() >= maxLv; }
    // "The soldier's own level is at least 1": the holder kind is unlocked.
    bool Is兵士自体のLvが1Lv以上() const;
    // Learnt, and the holder unlocked.
    bool isInForce() const { return isLearnt() && Is兵士自体のLvが1Lv以上(); }
    // True when the level changed; stats and item values then follow at once.
    [[nodiscard]] bool AddCurrentSkillLV(int plus, SaveDatMediator::AddSolSkillType kind) const;

    // The skill's numbers at its level + `plusLv` (skill_parameters.cpp). One that it lacks is an error, and 0.
    double GetParameter1Double(int plusLv = 0) const;
    float GetParameter1Float(int plusLv = 0) const;
    int GetParameter2Int(int plusLv = 0) const;
    double GetParameter2Double(int plusLv = 0) const;
    float GetParameter2Float(int plusLv = 0) const;
    double GetParameter3Double(int plusLv = 0) const;
    float GetParameter3Float(int plusLv = 0) const;

    // The name and the description ("setumei") in the player's language (skill_texts.cpp).
    std::string GetSkillName() const;
    std::string GetSkillSetumei(int plusLv = 0) const;
  };

  // The skills of one soldier kind: hit points, attack and speed, then up to four of its own.
  struct SolData {
    int solId;
    std::vector<SkillData> skillDatas;

    // Null when the kind does not hold that skill.
    const SkillData* find(SolSkillName name) const;
    int GetSumLv() const;
  };

  std::array<const Sprite*, kSolSkillCount> icons{};  // by SolSkillName

  void InitInst() { publish(this); }
  // Builds the catalogue unless that is done. Every lookup does so too.
  static void IsInit();
  // Start-up's check of the tables. They are checked as they are built, so nothing is left for it.
  static void Check() {}

  static const SolData& GetSolSkillData(int soldierID);
  static const SkillData& GetSolSkillData(int soldierID, int skillIndex) {
    return GetSolSkillData(soldierID).skillDatas.at(skillIndex);
  }
  static const SkillData* GetSolSkillData(int soldierID, SolSkillName name) {
    return GetSolSkillData(soldierID).find(name);
  }
  // The skill that strengthens an item, or null.
  static const SkillData* GetSolSkillDataアイテム強化系(int itemID);
  // What a red crystal raises; null when every skill is at its maximum.
  static const SkillData* GetRandomSkillNoMaxLv();

 private:
  void awake() override { InitInst(); }

  static inline std::vector<SolData> SolDatas;
  static inline std::vector<const SkillData*> SolDataAllList;
  static inline std::map<int, const SkillData*> SkillDataDictFromItemId;
};

}  // namespace quarvel
