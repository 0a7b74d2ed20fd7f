#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/instance.h"

namespace quarvel {

class Enemy;
class My;
class SolSkill_HikarinoKen;
struct dataMyPrame;
struct SkillEffects;
enum class CreateReason;
enum class ExplosionLook;

// The soldier skills (兵士スキル) in the battle. At fixed moments the battle asks an Is兵士スキル_HOLDER_SKILL hook
// whether a skill applies, and if so calls the matching EffectAct. The hooks of single units are in unit_hooks.cpp,
// the skills that wait for a cooldown in timed_skills.cpp; the component itself keeps the floor auras alive.
class SoldierSkillMana : public Component, public Instance<SoldierSkillMana> {
 public:
  // Seconds gathered towards each cooldown. They outlive a game reset.
  static inline float Time_黒魔術師_前線送り = 0;
  static inline float Time_シスター_ヒール = 0;
  static inline float Time_聖女_エキストラヒール = 0;
  static inline float Time_錬金術士_人形生物 = 0;
  static inline float Time_聖女_蘇生 = 0;
  static inline float Time_黒錬金術士_未完成のエリクサー = 0;
  static inline float Time_黒錬金術士_禁呪複製 = 0;
  static inline float Time_魔法使い_ファイアー = 0;
  static inline float Time_赤魔導士_メテオ = 0;
  static inline float Time_赤魔導士_古代メテオ = 0;
  static inline float Time_天女_雷 = 0;
  static inline float Time_ドラゴンナイト_ドラゴンバースト = 0;
  static inline float Time_白銀の騎士_天命 = 0;

  // The shots of a field attack that have followed one another at once (連続)...
  static inline int 連続攻撃回数_魔法使い_ファイアー = 0;
  static inline int 連続攻撃回数_赤魔導士_メテオ = 0;
  static inline int 連続攻撃回数_赤魔導士_古代メテオ = 0;
  static inline int 連続攻撃回数_天女_雷 = 0;
  static inline int 連続攻撃回数_ドラゴンナイト_ドラゴンバースト = 0;
  static inline int 連続攻撃回数_白銀の騎士_天命 = 0;
  // ...and all its shots since launch.
  static inline int 攻撃回数_魔法使い_ファイアー = 0;
  static inline int 攻撃回数_赤魔導士_メテオ = 0;
  static inline int 攻撃回数_赤魔導士_古代メテオ = 0;
  static inline int 攻撃回数_天女_雷 = 0;
  static inline int 攻撃回数_ドラゴンナイト_ドラゴンバースト = 0;
  static inline int 攻撃回数_白銀の騎士_天命 = 0;

  SoldierSkillMana();
  ~SoldierSkillMana() override;

  // Their turn in the conversion of old saves. Those had no soldier skills, so it only notes that it has run.
  static void dataLoad_dataRefactoring() { dataLoad_dataRefactoringOK = true; }
  static inline bool dataLoad_dataRefactoringOK = false;

  // The effect templates, which the scene fills in, and their pools.
  const std::unique_ptr<SkillEffects> effects;

  // Factors of a soldier kind's stats; 1 while the skill is not in force. Training (訓練) divides the spawn interval.
  static double Is兵士スキル_錬金術士_ライフポション_GetVal();
  static double Is兵士スキル_忍者_秘伝の述_GetVal();
  static float Is兵士スキル_ドラゴンナイト_竜心臓_GetVal();
  static float Is兵士スキル_魔剣士_ヘイスト_移動速度GetVal(const dataMyPrame& values);
  static float Is兵士スキル_魔剣士_ヘイスト_光の剣生成速度GetVal();
  static float Is兵士スキル_クルセイダー_パラディン訓練_GetVal();
  static float Is兵士スキル_聖女_プリセンスナイトの育成_GetVal();
  static float Is兵士スキル_汎用_訓練_GetVal(int soldierID);

  // The cooldowns, in seconds; none while the skill is not in force.
  static std::optional<float> Is兵士スキル_黒魔術師_前線送り_TimeGetVal();
  static std::optional<float> Is兵士スキル_シスター_ヒール_TimeGetVal();
  static std::optional<float> Is兵士スキル_聖女_エキストラヒール_TimeGetVal();
  static std::optional<float> Is兵士スキル_錬金術師_人形生物_TimeGetVal();
  static std::optional<float> Is兵士スキル_聖女_蘇生_TimeGetVal();
  static std::optional<float> Is兵士スキル_黒錬金術士_未完成のエリクサー_TimeGetVal();
  static std::optional<float> Is兵士スキル_黒錬金術士_禁呪複製_TimeGetVal();
  static std::optional<float> Is兵士スキル_魔法使い_ファイアー_TimeGetVal();
  static std::optional<float> Is兵士スキル_赤魔導士_メテオ_TimeGetVal();
  static std::optional<float> Is兵士スキル_赤魔導士_古代メテオ_TimeGetVal();
  static std::optional<float> Is兵士スキル_天女_雷_TimeGetVal();
  static std::optional<float> Is兵士スキル_ドラゴンナイト_ドラゴンバースト_TimeGetVal();
  static std::optional<float> Is兵士スキル_白銀の騎士_天命_TimeGetVal();

  // A unit is set up: its extra lives, a tamer's creature, the transformations, and its speed factor in a charge.
  static int Is兵士スキル_プリンセスナイト_天使の加護_GetVal(const My& my);
  static void EffectAct_プリンセスナイト_天使の加護(My& my);
  static bool Is兵士スキル_テイマー_召喚(const My& my, CreateReason createReason);
  static void EffectAct_テイマー_召喚(My& my);
  static bool Is兵士スキル_黒騎士_影の力(const My& my);
  static void EffectAct_黒騎士_影の力(My& my);
  static bool Is兵士スキル_プリンセスナイト_真の姿(const My& my);
  static void EffectAct_プリンセスナイト_真の姿(My& my);
  static bool Is兵士スキル_魔闘士_戦神(const My& my);
  static void EffectAct_魔闘士_戦神(My& my);
  static std::optional<float> Is兵士スキル_汎用_突撃_GetVal(const My& my);

  // A unit enters a floor. The dashes hide it until it arrives at `nextPos`.
  static bool Is兵士スキル_パラディン_ホーリーランス(const My& my);
  static void EffectAct_パラディン_ホーリーランス(My& my, Enemy& enemy);
  static bool Is兵士スキル_白銀の騎士_神速(const My& my);
  static void EffectAct_白銀の騎士_神速(My& my, Vec2 nextPos, Enemy& enemy);
  static bool Is兵士スキル_侍_つばめがえし(const My& my);
  static void EffectAct_侍_つばめがえし(My& my, Vec2 nextPos, Enemy& enemy);
  // The pictures of the blow with which a dash ends.
  static void EffectAct_白銀の騎士_神速_LastEffect(My& my, Enemy& enemy);
  static void EffectAct_侍_つばめがえし_LastEffect(My& my, Enemy& enemy);

  // A unit has climbed the stairs. The caller removes it: the effect brings its successors.
  static bool Is兵士スキル_黒錬金術士_禁呪複製(const My& my);
  static void EffectAct_黒錬金術士_禁呪複製(My& my);
  static bool Is兵士スキル_黒魔術師_前線送り(const My& my);
  static void EffectAct_黒魔術師_前線送り(My& my);

  // A unit attacks. These actions are only pictures.
  static bool Is兵士スキル_クルセイダー_聖騎士の加護();
  static void EffectAct_クルセイダー_聖騎士の加護(My& my);
  static bool Is兵士スキル_ローグ_クリティカル(const My& my);
  static void EffectAct_ローグ_クリティカル(My& my, Enemy& enemy);
  static bool Is兵士スキル_剣聖_剣聖の一撃(const My& my, int attackCount);
  static void EffectAct_剣聖_剣聖の一撃(My& my, Enemy& enemy);
  static bool Is兵士スキル_忍者_影ぬい(const My& my);
  static void EffectAct_忍者_影ぬい(My& my, Enemy& enemy);

  // A unit moves: the speed factor on the top floor, and what is added to the divisor of a knock-back.
  static float Is兵士スキル_将軍_指揮_GetVal();
  static float Is兵士スキル_汎用_不動_GetVal(const My& my);

  // A unit dies: the war god's self-destruction (自爆), and the three revivals.
  static void EffectAct_魔闘士_戦神_自爆(My& my, Enemy& enemy);
  static bool Is兵士スキル_聖女_蘇生(const My& my);
  static void EffectAct_聖女_蘇生(My& my);
  static bool Is兵士スキル_錬金術師_人形生物(const My& my);
  static void EffectAct_錬金術師_人形生物(My& my);
  static bool Is兵士スキル_黒錬金術士_未完成のエリクサー(const My& my);
  static void EffectAct_黒錬金術士_未完成のエリクサー(My& my);

  // Every frame: the heals and the field attacks, which the unit manager aims.
  static bool Is兵士スキル_シスター_ヒール();
  static void EffectAct_シスター_ヒール(My& my);
  static bool Is兵士スキル_聖女_エキストラヒール();
  static void EffectAct_聖女_エキストラヒール(int floorIndex, const std::vector<My*>& units);
  static bool Is兵士スキル_魔法使い_ファイアー();
  static void EffectAct_魔法使い_ファイアー(Enemy& enemy);
  static bool Is兵士スキル_赤魔導士_メテオ();
  static void EffectAct_赤魔導士_メテオ(Enemy& enemy);
  static bool Is兵士スキル_赤魔導士_古代メテオ();
  static void EffectAct_赤魔導士_古代メテオ(Enemy& enemy);
  static bool Is兵士スキル_天女_雷();
  static void EffectAct_天女_雷(Enemy& enemy);
  static bool Is兵士スキル_ドラゴンナイト_ドラゴンバースト();
  static void EffectAct_ドラゴンナイト_ドラゴンバースト(int floorIndex);
  static bool Is兵士スキル_白銀の騎士_天命();
  static void EffectAct_白銀の騎士_天命(int floorIndex);

  // Enemies: the black mage weakens the first of each floor, and heavenly light gilds the top floors.
  static bool Is兵士スキル_黒魔術師_デバフ();
  static void EffectAct_黒魔術師_デバフ(Enemy& enemy);
  static bool Is兵士スキル_天女_天の光();

  // A critical flash, for general use (汎用): between a unit and an enemy that is on screen, or at a place.
  static void EffectAct_汎用_クリティカル(const My& my, const Enemy& enemy, float scale,
                                          std::optional<Color> srColor = std::nullopt);
  static void EffectAct_汎用_クリティカル(Vec2 pos, float scale);

  // What effects start in their turn: an explosion (爆発), the circle of a summons, and a light sword.
  static void EffectAct_汎用_爆発(Vec2 pos, float scale, ExplosionLook spsType, float timeMax);
  static void EffectAct_テイマー_召喚_開始エフェクト(Vec2 pos, float scale);
  static SolSkill_HikarinoKen& EffectAct_魔剣士_光の剣(My& my, int createCount);

  // The pictures of the two floor auras. One that is new (`isTime0`) fades in.
  static void EffectAct_炎の魔道士_獄炎(int floor, bool isTime0);
  static void EffectAct_プリセンスナイト_天使バフ(int floor, bool isTime0);

 private:
  void awake() override;
  void update() override;

  static void scatterTimers();
  static void advanceTimers(float dt);
  void tickAuras(float elapsed);

  float time優先低 = 0;                         // "low priority": since the auras were last looked after
  float Time_姫騎士_真の姿_回復タイミング = 0;  // since the angel aura last healed
};

}  // namespace quarvel
