#include <fmt/format.h>

#include <cmath>

#include "economy/items/item_table.h"
#include "engine/text/number_format.h"
#include "foundation/localisation.h"
#include "foundation/text_tools.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using SkillData = SolSkillDataMana::SkillData;

// The keys of the lines under a description.
constexpr std::string_view 攻撃力_攻撃力x0Per = "攻撃力：攻撃力x[0]%";                  // a share of the attack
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
  std::vector<std::string> numbers;
  std::string lines = {};
};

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
  return fixed(share * 100, decimals);
}

// What a factor adds.
template <class T>
std::string gain(T factor, int decimals) {
  return percent(factor - 1, decimals);
}

const std::string& itemName(int itemID) { return ItemDataMana::GetItemData_DO(itemID).GetName(); }

Details detailsOf(const SkillData& skill, int plusLv) {
  const auto p1d = [&] { return skill.GetParameter1Double(plusLv); };
  const auto p1f = [&] { return skill.GetParameter1Float(plusLv); };
  const auto count = [&] { return std::to_string(skill.GetParameter2Int(plusLv)); };
  const auto share = [&] { return general(skill.GetParameter3Double(plusLv) * 100); };
  const auto strike = [&](int decimals, double factor) {
    return Details{{percent(p1f(), decimals), general(factor * 100)}, line(攻撃力_攻撃力x0Per, "[N2]")};
  };
  const auto fieldAttack = [&](std::string_view damageKey) {
    return Details{
        {fixed(p1f(), 2), percent(skill.GetParameter2Double(plusLv), 1), percent(skill.GetParameter3Float(plusLv), 1)},
        line(damageKey, "[N2]") + line(連続攻撃確率_0Per, "[N3]") + line(クールタイム_0s, "[N1]")};
  };

  if (const auto item = SkillData::IsSkillNameItem系(skill.skillName)) return {{itemName(*item), gain(p1d(), 2)}};
  switch (skill.skillName) {
    case ステータスATK:
    case ステータスHP_:
      return {{gain(p1d(), 1)}};
    case ステータスSPE:
    case パラディン訓練:
    case プリンセス訓練:
    case 指揮＿＿＿＿＿:
    case 竜心臓＿＿＿＿:
      return {{gain(p1f(), 2)}};
    case 突撃＿＿＿＿＿:
    case 白銀の輝き＿＿:
      return {{gain(p1f(), 1)}};
    case 天の光＿＿＿＿:
    case 秘伝の述＿＿＿:
    case ライフポション:
      return {{gain(p1d(), 2)}};
    case 不動＿＿＿＿＿:
      return {{percent(p1f(), 1)}};
    case 聖騎士加護＿＿:
      return {{percent(p1f(), 2)}};
    case 変身＿影の力＿:
    case 変身＿真の姿＿:
    case 変身＿戦神＿＿:
      return {{percent(p1f(), 3)}};
    case 獄炎＿＿＿＿＿:
      return {{percent(p1d(), 2)}};
    case 黒魔法＿＿＿＿:
      return {{percent(1 - p1d(), 2)}};
    case 天使の加護＿＿: {
      const float sureLives = std::floor(p1f());
      return {{fixed(sureLives, 0), percent(p1f() - sureLives, 0)}};
    }
    case ヘイスト＿＿＿:
      return {{gain(p1f(), 2), gain(skill.GetParameter2Float(plusLv), 2)},
              line(移動速度_p0Per, "[N1]") + line(光の剣のクールタイム_p0Per, "[N2]")};
    case 影ぬい＿＿＿＿:
      return {{percent(p1d(), 0)}, line(攻撃力_攻撃力x0Per, "[N1]")};
    case ホーリランス＿:
      return {{percent(p1d(), 1)}, line(攻撃力_攻撃力x0Per, "[N1]")};
    case つばめがし＿＿:
      return strike(2, SkillData::忍者_つばめがし＿＿攻撃力倍率);
    case クリティカル＿:
      return strike(2, SkillData::ローグ_クリティカル攻撃力倍率);
    case 神速＿＿＿＿＿:
      return strike(1, SkillData::白銀の騎士_神速＿＿＿＿＿攻撃力倍率);
    case 光の剣＿＿＿＿:
      return {{fixed(p1f(), 3), count(), share()},
              line(クールタイム_0s, "[N1]") + line(攻撃力_攻撃力x0Per, "[N3]") + line(チャージ数_0, "[N2]")};
    case 剣聖の一撃＿＿:
      return {{percent(p1d(), 1), percent(skill.GetParameter2Double(plusLv), 1)},
              line(攻撃力_0Per1Per, "[N1]", "[N2]")};
    case 前線送り＿＿＿:
    case ヒール＿＿＿＿:
    case 人形生物＿＿＿:
    case 蘇生＿＿＿＿＿:
    case 試作エリクサ＿:
    case 禁呪複製＿＿＿:
      return {{fixed(p1f(), 2)}, line(kSlowerWhenHeldBack) + line(クールタイム_0s, "[N1]")};
    case エキスラヒール:
      return {{fixed(p1f(), 2)}, line(クールタイム_0s, "[N1]")};
    case ファイアボール:
    case メテオ＿＿＿＿:
    case 雷＿＿＿＿＿＿:
      return fieldAttack(攻撃力_攻撃力x0Per);
    case 古代メテオ＿＿:
      return fieldAttack(攻撃力_敵の残りHP0Per);
    case ドラゴンバスト:
    case 天命＿＿＿＿＿:
      return fieldAttack(攻撃力_全兵士の攻撃力x0Per);
    case 召喚＿獣＿＿＿:
    case 召喚＿悪＿＿＿:
    case 召喚＿竜＿＿＿:
      return {{percent(p1f(), 2), count(), share()}, line(攻撃力_敵の残りHP0Per, "[N3]")};
    default:
      return {};
  }
}

// The small print: the skill's type, and when it takes effect.
std::string typeBlock(SolSkillType type) {
  struct Keys {
    std::string_view name;
    std::string_view note;
  };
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
  const std::string& name = L::g_item(fmt::format("skill{}name", GetSkillNameStr(skillName)));
  const auto item = IsSkillNameItem系(skillName);
  return item ? QORStr::Rep(name, "[N1]", itemName(*item)) : name;
}

std::string SkillData::GetSkillSetumei(int plusLv) const {
  const Details details = detailsOf(*this, plusLv);
  std::string text = L::g_item(fmt::format("skill{}setu", GetSkillNameStr(skillName)));
  text += details.lines + typeBlock(skillType);
  for (std::size_t i = 0; i < details.numbers.size(); ++i) {
    text = QORStr::Rep(text, fmt::format("[N{}]", i + 1), details.numbers[i]);
  }
  return text;
}

}  // namespace quarvel
