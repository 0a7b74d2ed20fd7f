/*
 * Writes the name and the description of a skill for the player. A description is put together in
 * two stages: a format function chosen by skill supplies the numbers and extra lines, then the
 * numbers replace the [N1], [N2] and [N3] marks in the translated text and those lines alike. Item
 * skills skip the table of formats, as they all share one pattern. The numbers come from the
 * parameter getters, so a text follows the balance without being edited.
 */
#include <fmt/format.h>

#include <cmath>

#include "economy/items/item_table.h"
#include "engine/text/number_format.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using SkillData = SolSkillDataMana::SkillData;

// The keys of the lines under a description.
constexpr std::string_view 攻撃力_攻撃力x0Per = "攻撃力：攻撃力x[0]%";                  // a share of the attack
// These keys are passed to fieldAttack as template arguments by reference, which needs objects of
// static storage such as these.
constexpr std::string_view 攻撃力_敵の残りHP0Per = "攻撃力：敵の残りHP[0]%";            // of the enemy's hit points
constexpr std::string_view 攻撃力_全兵士の攻撃力x0Per = "攻撃力：全兵士の攻撃力x[0]%";  // of all soldiers' attack
constexpr std::string_view 攻撃力_0Per1Per = "攻撃力：[0]% ～ [1]%";
constexpr std::string_view クールタイム_0s = "クールタイム：[0]秒";   // cooldown
constexpr std::string_view チャージ数_0 = "チャージ数：[0]";          // charges
constexpr std::string_view 連続攻撃確率_0Per = "連続攻撃確率：[0]%";  // chain chance
constexpr std::string_view 移動速度_p0Per = "移動速度：+[0]%";        // speed
constexpr std::string_view 光の剣のクールタイム_p0Per = "光の剣のクールタイム：+[0]%";
constexpr std::string_view kSlowerWhenHeldBack = "出現を止めているとスキル発動頻度が下が";

// What a skill adds to its translated text, and what stands for [N1], [N2] and [N3] in both.
struct Details {
  // The position decides the mark: the first entry replaces [N1], the second [N2].
  std::vector<std::string> numbers;
  std::string lines = {};
};

// The leading line break lets results simply be joined. Callers pass marks such as "[N2]" rather
// than numbers, so [0] turns into a mark that GetSkillSetumei fills in later.
std::string line(std::string_view key, std::string_view first = {}, std::string_view second = {}) {
  return '\n' + QORStr::Rep(QORStr::Rep(L::g_item(key), "[0]", first), "[1]", second);
}

// Numbers in the language's decimal sign. A float counts as its first 7 digits, so its type must stay.
template <class T>
std::string fixed(T number, int decimals) {
  return L::decimal(formatFixed(number, decimals));
}
template <class T>
std::string general(T number) {
  return L::decimal(formatNumber(number));
}

template <class T>
std::string percent(T share, int decimals) {
  // The product keeps the type of `share`, so a float is still formatted as a float.
  return fixed(share * 100, decimals);
}

// What a factor adds.
template <class T>
std::string gain(T factor, int decimals) {
  // Attack at level 200 has the factor 1.1 + 0.002 * 100 = 1.3, which shows as 30.
  return percent(factor - 1, decimals);
}

const std::string& itemName(int itemID) { return ItemDataMana::GetItemData_DO(itemID).GetName(); }

// A skill at a level, as its details read it.
struct Leveled {
  // Only a reference, so it must not outlive the skill; detailsOf makes one for the length of a
  // single call.
  const SkillData& skill;
  int plusLv;

  // A format has to use the getters that have a case for its skill. The wrong one logs an error
  // and yields 0, which `gain` would show as -100.
  double p1d() const { return skill.GetParameter1Double(plusLv); }
  float p1f() const { return skill.GetParameter1Float(plusLv); }
  double p2d() const { return skill.GetParameter2Double(plusLv); }
  float p2f() const { return skill.GetParameter2Float(plusLv); }
  float p3f() const { return skill.GetParameter3Float(plusLv); }
  std::string count() const { return std::to_string(skill.GetParameter2Int(plusLv)); }
  std::string share() const { return general(skill.GetParameter3Double(plusLv) * 100); }
};

using Format = Details (*)(const Leveled&);

// A strike that deals a fixed multiple of the attack, with the chance in the first number.
template <int decimals, const double& factor>
Details strike(const Leveled& s) {
  // The factor is bound by reference to the constant in SkillData, so the text follows a change
  // there: 2 shows as 200, 1.5 as 150.
  return {{percent(s.p1f(), decimals), general(factor * 100)}, line(攻撃力_攻撃力x0Per, "[N2]")};
}

// A field attack: its cooldown, its damage and the chance of a chain.
template <const std::string_view& damageKey>
Details fieldAttack(const Leveled& s) {
  // The numbers stand in the order of their marks, the lines in the order of display. ファイアボール at
  // level 50 gives a cooldown of 11.5 - 0.03 * 50 = 10, damage 150 and chance 25.
  return {{fixed(s.p1f(), 2), percent(s.p2d(), 1), percent(s.p3f(), 1)},
          line(damageKey, "[N2]") + line(連続攻撃確率_0Per, "[N3]") + line(クールタイム_0s, "[N1]")};
}

// In these short names D or F is the getter's type, double or float, and the digit is the number
// of decimals.
Details gainD1(const Leveled& s) { return {{gain(s.p1d(), 1)}}; }
Details gainD2(const Leveled& s) { return {{gain(s.p1d(), 2)}}; }
Details gainF1(const Leveled& s) { return {{gain(s.p1f(), 1)}}; }
Details gainF2(const Leveled& s) { return {{gain(s.p1f(), 2)}}; }
Details percentF1(const Leveled& s) { return {{percent(s.p1f(), 1)}}; }
Details percentF2(const Leveled& s) { return {{percent(s.p1f(), 2)}}; }
Details percentF3(const Leveled& s) { return {{percent(s.p1f(), 3)}}; }
Details percentD2(const Leveled& s) { return {{percent(s.p1d(), 2)}}; }
// For a factor below 1, shows what it takes away: 黒魔法 at level 50 is 0.925 - 0.125 = 0.8, so 20.
Details restD2(const Leveled& s) { return {{percent(1 - s.p1d(), 2)}}; }

// Splits the value into whole lives and the chance of one more: level 30 gives 1.15 + 0.3 = 1.45,
// shown as 1 and 45.
Details sureLives(const Leveled& s) {
  const float sure = std::floor(s.p1f());
  return {{fixed(sure, 0), percent(s.p1f() - sure, 0)}};
}

// The two gains come from different getters and drift apart: at level 200 they are 3 and 5.
Details haste(const Leveled& s) {
  return {{gain(s.p1f(), 2), gain(s.p2f(), 2)},
          line(移動速度_p0Per, "[N1]") + line(光の剣のクールタイム_p0Per, "[N2]")};
}

// Shows the whole factor, not the gain: 影ぬい at level 50 is 1.5, so 150.
Details strikeD0(const Leveled& s) { return {{percent(s.p1d(), 0)}, line(攻撃力_攻撃力x0Per, "[N1]")}; }
Details strikeD1(const Leveled& s) { return {{percent(s.p1d(), 1)}, line(攻撃力_攻撃力x0Per, "[N1]")}; }

// At level 100 the cooldown is 2 seconds, with 3 swords at 40 each. A band starts above its bound,
// so level 50 still has 2 swords and 51 has 3.
Details swordOfLight(const Leveled& s) {
  return {{fixed(s.p1f(), 3), s.count(), s.share()},
          line(クールタイム_0s, "[N1]") + line(攻撃力_攻撃力x0Per, "[N3]") + line(チャージ数_0, "[N2]")};
}

// Both ends grow with the level: at 100 they are 130 and 700.
Details attackRange(const Leveled& s) {
  return {{percent(s.p1d(), 1), percent(s.p2d(), 1)}, line(攻撃力_0Per1Per, "[N1]", "[N2]")};
}

Details heldBackSupport(const Leveled& s) {
  return {{fixed(s.p1f(), 2)}, line(kSlowerWhenHeldBack) + line(クールタイム_0s, "[N1]")};
}

Details support(const Leveled& s) { return {{fixed(s.p1f(), 2)}, line(クールタイム_0s, "[N1]")}; }

// The count of bites has no line here, so only the translated text can show it, through [N2]. At
// level 200 召喚＿獣 has chance 28, 15 bites and share 8.
Details summon(const Leveled& s) {
  return {{percent(s.p1f(), 2), s.count(), s.share()}, line(攻撃力_敵の残りHP0Per, "[N3]")};
}

// How each skill fills in its numbers; a skill that is not here has none.
struct Entry {
  SolSkillName skill;
  Format format;
};

// Found by search, so the order is free.
constexpr Entry kFormats[] = {
    {ステータスATK, gainD1},
    {ステータスHP_, gainD1},
    {ステータスSPE, gainF2},
    {パラディン訓練, gainF2},
    {プリンセス訓練, gainF2},
    {指揮＿＿＿＿＿, gainF2},
    {竜心臓＿＿＿＿, gainF2},
    {突撃＿＿＿＿＿, gainF1},
    {白銀の輝き＿＿, gainF1},
    {天の光＿＿＿＿, gainD2},
    {秘伝の述＿＿＿, gainD2},
    {ライフポション, gainD2},
    {不動＿＿＿＿＿, percentF1},
    {聖騎士加護＿＿, percentF2},
    {変身＿影の力＿, percentF3},
    {変身＿真の姿＿, percentF3},
    {変身＿戦神＿＿, percentF3},
    {獄炎＿＿＿＿＿, percentD2},
    {黒魔法＿＿＿＿, restD2},
    {天使の加護＿＿, sureLives},
    {ヘイスト＿＿＿, haste},
    {影ぬい＿＿＿＿, strikeD0},
    {ホーリランス＿, strikeD1},
    {つばめがし＿＿, strike<2, SkillData::忍者_つばめがし＿＿攻撃力倍率>},
    {クリティカル＿, strike<2, SkillData::ローグ_クリティカル攻撃力倍率>},
    {神速＿＿＿＿＿, strike<1, SkillData::白銀の騎士_神速＿＿＿＿＿攻撃力倍率>},
    {光の剣＿＿＿＿, swordOfLight},
    {剣聖の一撃＿＿, attackRange},
    {前線送り＿＿＿, heldBackSupport},
    {ヒール＿＿＿＿, heldBackSupport},
    {人形生物＿＿＿, heldBackSupport},
    {蘇生＿＿＿＿＿, heldBackSupport},
    {試作エリクサ＿, heldBackSupport},
    {禁呪複製＿＿＿, heldBackSupport},
    {エキスラヒール, support},
    {ファイアボール, fieldAttack<攻撃力_攻撃力x0Per>},
    {メテオ＿＿＿＿, fieldAttack<攻撃力_攻撃力x0Per>},
    {雷＿＿＿＿＿＿, fieldAttack<攻撃力_攻撃力x0Per>},
    {古代メテオ＿＿, fieldAttack<攻撃力_敵の残りHP0Per>},
    {ドラゴンバスト, fieldAttack<攻撃力_全兵士の攻撃力x0Per>},
    {天命＿＿＿＿＿, fieldAttack<攻撃力_全兵士の攻撃力x0Per>},
    {召喚＿獣＿＿＿, summon},
    {召喚＿悪＿＿＿, summon},
    {召喚＿竜＿＿＿, summon},
};

// Item skills are answered first: [N1] is the item's name and [N2] the gain, 5 for a factor of
// 1.05.
Details detailsOf(const SkillData& skill, int plusLv) {
  if (const auto item = SkillData::IsSkillNameItem系(skill.skillName))
    return {{itemName(*item), gain(skill.GetParameter1Double(plusLv), 2)}};
  const auto entry = std::ranges::find(kFormats, skill.skillName, &Entry::skill);
  return entry == std::end(kFormats) ? Details{} : entry->format({skill, plusLv});
}

// The small print: the skill's type, and when it takes effect.
std::string typeBlock(SolSkillType type) {
  struct Keys {
    std::string_view name;
    std::string_view note;
  };
  // Indexed by the enum's value, so the rows must keep its order and a new type needs a row. An
  // empty note adds no line.
  static constexpr Keys kByType[] = {
      {"ステータス強化スキル", ""},
      {"攻撃スキル", "敵に直接攻撃します。"},
      {"サポートスキル", "兵士を開放すると発動します。"},
      {"サポート攻撃スキル", "出撃しなくても発動します。"},
      {"アイテム強化スキル", "兵士を開放すると発動します。"},
  };
  const Keys& keys = kByType[static_cast<int>(type)];
  return fmt::format("<size=80%>\n\n{}{}</size>", L::labelled(L::g("スキルタイプ"), L::g(keys.name)),
                     keys.note.empty() ? "" : '\n' + L::g(keys.note));
}

}  // namespace

std::string SkillData::GetSkillName() const {
  // The key is built around the table's text key, as in "skillATKname".
  const std::string& name = L::g_item(fmt::format("skill{}name", GetSkillNameStr(skillName)));
  const auto item = IsSkillNameItem系(skillName);
  return item ? QORStr::Rep(name, "[N1]", itemName(*item)) : name;
}

std::string SkillData::GetSkillSetumei(int plusLv) const {
  const Details details = detailsOf(*this, plusLv);
  std::string text = L::g_item(fmt::format("skill{}setu", GetSkillNameStr(skillName)));
  text += details.lines + typeBlock(skillType);
  // Runs after the lines are appended, because they hold marks too.
  for (std::size_t i = 0; i < details.numbers.size(); ++i) {
    text = QORStr::Rep(text, fmt::format("[N{}]", i + 1), details.numbers[i]);
  }
  return text;
}

}  // namespace quarvel
