#include <fmt/format.h>

#include <initializer_list>

#include "engine/log.h"
#include "skills/skill_table.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using SkillData = SolSkillDataMana::SkillData;

// Above level `from` a value starts at `base` and changes by `slope` a level.
template <class T>
struct Band {
  int from;
  T base;
  T slope;
};

template <class T>
T banded(int level, std::initializer_list<Band<T>> bands) {
  const Band<T>* band = bands.begin();
  while (band + 1 != bands.end() && level > band[1].from) ++band;
  return band->base + band->slope * static_cast<T>(level - band->from);
}

int missing(std::string_view getter, SolSkillName name) {
  logError(fmt::format("エラー {} 未設定:{}", getter, SkillData::GetSkillNameStr(name)));
  return 0;
}

}  // namespace

// clang-format off

double SkillData::GetParameter1Double(int plusLv) const {
  const int lv = GetCurrentSkillLV() + plusLv;
  switch (skillName) {
    // Factors of stats, coins and damage.
    case ステータスATK:
    case ステータスHP_:
      return banded<double>(lv, {{0, 1, 0.001}, {100, 1.1, 0.002}, {300, 1.5, 0.003}, {600, 2.4, 0.004},
                                 {1000, 4, 0.006}, {1500, 7, 0.008}});
    case 秘伝の述＿＿＿: return 1 + 0.0001 * lv;
    case ライフポション: return 1 + 0.0005 * lv;
    case 黒魔法＿＿＿＿: return banded<double>(lv, {{0, 0.925, -0.0025}, {150, 0.55, -0.002}});
    case 天の光＿＿＿＿: return 1.3 + 0.005 * lv;
    case 影ぬい＿＿＿＿: return 1 + 0.01 * lv;
    case ホーリランス＿: return 0.2 + 0.004 * lv;
    case 剣聖の一撃＿＿: return 1 + 0.003 * lv;
    case 獄炎＿＿＿＿＿: return 0.03 + 0.0005 * lv;

    // Factors of an item's value.
    case Item_剣の扱い1: case Item_剣の扱い2: case Item_剣の扱い3:
    case Item_鎧の扱い1: case Item_鎧の扱い2: case Item_鎧の扱い3:
    case Item_賢者の石の強化: return 1 + 0.0002 * lv;
    case Item_ヒュドラの毒矢: case Item_神秘保管の強化: return 1 + 0.0025 * lv;
    case Item_グングニの強化: case Item_量産ゲイボ強化: return 1 + 0.0005 * lv;
    case Item_ゲート＿の強化: case Item_訓練の書の強化: case Item_レッドハン強化: return 1 + 0.00025 * lv;
    case Item_覚醒ソード強化: return 1 + 0.0001 * lv;
    case Item_ブラエキス強化: return 1 + 0.001 * lv;
    default: return missing("GetParameter1Double", skillName);
  }
}

float SkillData::GetParameter1Float(int plusLv) const {
  const int level = GetCurrentSkillLV() + plusLv;
  const auto lv = static_cast<float>(level);
  switch (skillName) {
    // Factors of speed, and divisors of spawn intervals.
    case ステータスSPE: return 1 + 0.0004f * lv;
    case 突撃＿＿＿＿＿: return 1 + 0.003f * lv;
    case ヘイスト＿＿＿: return 1 + 0.00015f * lv;
    case 白銀の輝き＿＿: return 1 + 0.001f * lv;
    case 指揮＿＿＿＿＿: return 1 + 0.0002f * lv;
    case 竜心臓＿＿＿＿: return 1 + 0.0001f * lv;
    case パラディン訓練: case プリンセス訓練: return 1 + 0.0003f * lv;

    // Added to the divisor of a knock-back; extra lives, whose fraction is the chance of one more.
    case 不動＿＿＿＿＿: return 0.25f + 0.005f * lv;
    case 天使の加護＿＿: return 1.15f + 0.01f * lv;

    // Chances.
    case つばめがし＿＿: return 0.15f + 0.001f * lv;
    case クリティカル＿: return 0.1f + 0.001f * lv;
    case 神速＿＿＿＿＿: return 0.25f + 0.001f * lv;
    case 聖騎士加護＿＿: return 0.005f + 0.00005f * lv;
    case 召喚＿獣＿＿＿: return 0.18f + 0.0005f * lv;
    case 召喚＿悪＿＿＿: return 0.2f + 0.0005f * lv;
    case 召喚＿竜＿＿＿: return 0.22f + 0.0005f * lv;
    case 変身＿影の力＿: case 変身＿真の姿＿: case 変身＿戦神＿＿: return 0.05f + 0.0003f * lv;

    // Cooldowns, in seconds.
    case 光の剣＿＿＿＿: return banded<float>(level, {{0, 2.5f, -0.005f}, {100, 2, -0.003f}, {300, 1.4f, -0.002f}});
    case 前線送り＿＿＿: return banded<float>(level, {{0, 29, -0.04f}, {200, 21, -0.03f}, {400, 15, -0.02f}});
    case ヒール＿＿＿＿: return banded<float>(level, {{0, 10, -0.03f}, {100, 7, -0.02f}});
    case エキスラヒール: return banded<float>(level, {{0, 22, -0.04f}, {200, 14, -0.03f}});
    case 人形生物＿＿＿: return banded<float>(level, {{0, 27, -0.04f}, {200, 19, -0.03f}});
    case 蘇生＿＿＿＿＿:
    case 試作エリクサ＿: return banded<float>(level, {{0, 23, -0.04f}, {200, 15, -0.03f}});
    case 禁呪複製＿＿＿: return banded<float>(level, {{0, 40, -0.05f}, {100, 35, -0.04f}, {200, 31, -0.03f}});
    case ファイアボール: return banded<float>(level, {{0, 11.5f, -0.03f}, {100, 8.5f, -0.02f}, {200, 6.5f, -0.01f}});
    case メテオ＿＿＿＿: return banded<float>(level, {{0, 18, -0.04f}, {100, 14, -0.03f}, {200, 11, -0.02f}});
    case 古代メテオ＿＿: return banded<float>(level, {{0, 12, -0.03f}, {100, 9, -0.02f}, {200, 7, -0.01f}});
    case 雷＿＿＿＿＿＿: return banded<float>(level, {{0, 23, -0.04f}, {100, 19, -0.03f}, {300, 13, -0.02f}});
    case ドラゴンバスト: return banded<float>(level, {{0, 64, -0.08f}, {200, 48, -0.06f}, {400, 36, -0.04f}});
    case 天命＿＿＿＿＿: return banded<float>(level, {{0, 100, -0.08f}, {200, 84, -0.06f}, {400, 72, -0.04f}});
    default: return static_cast<float>(missing("GetParameter1Float", skillName));
  }
}

// The swords of a volley; the bites of a creature.
int SkillData::GetParameter2Int(int plusLv) const {
  const int lv = GetCurrentSkillLV() + plusLv;
  switch (skillName) {
    case 光の剣＿＿＿＿: return banded<int>(lv, {{0, 2, 0}, {50, 3, 0}, {200, 4, 0}, {300, 5, 0}, {500, 6, 0}});
    case 召喚＿獣＿＿＿: return static_cast<int>(10 + 0.025 * lv);
    case 召喚＿悪＿＿＿: return static_cast<int>(10 + 0.02 * lv);
    case 召喚＿竜＿＿＿: return static_cast<int>(10 + 0.015 * lv);
    default: return missing("GetParameter2Int", skillName);
  }
}

// Damage factors. Those of the two floor bursts are only shown: the bursts deal a share of their own.
double SkillData::GetParameter2Double(int plusLv) const {
  switch (skillName) {
    case 剣聖の一撃＿＿: return 4 + 0.03 * (GetCurrentSkillLV() + plusLv);
    case ファイアボール: return 1.5;
    case メテオ＿＿＿＿: return 3;
    case 古代メテオ＿＿: return 0.2;
    case 雷＿＿＿＿＿＿: return 2;
    case ドラゴンバスト: return 1;
    case 天命＿＿＿＿＿: return 2.5;
    default: return missing("GetParameter2Double", skillName);
  }
}

// How much faster light swords gather.
float SkillData::GetParameter2Float(int plusLv) const {
  if (skillName != ヘイスト＿＿＿) return static_cast<float>(missing("GetParameter2Float", skillName));
  return banded<float>(GetCurrentSkillLV() + plusLv,
                       {{0, 1, 0.0002f}, {100, 1.02f, 0.0003f}, {200, 1.05f, 0.0004f}, {300, 1.09f, 0.0005f}});
}

// A light sword's damage factor; the share of an enemy's hit points that a creature bites off.
double SkillData::GetParameter3Double(int /*plusLv*/) const {
  switch (skillName) {
    case 光の剣＿＿＿＿: return 0.4;
    case 召喚＿獣＿＿＿: return 0.08;
    case 召喚＿悪＿＿＿: return 0.12;
    case 召喚＿竜＿＿＿: return 0.16;
    default: return missing("GetParameter3Double", skillName);
  }
}

// The chance that a field attack's next shot follows at once.
float SkillData::GetParameter3Float(int /*plusLv*/) const {
  switch (skillName) {
    case ファイアボール: return 0.25f;
    case メテオ＿＿＿＿: return 0.12f;
    case 古代メテオ＿＿: return 0.2f;
    case 雷＿＿＿＿＿＿: return 0.35f;
    case ドラゴンバスト: case 天命＿＿＿＿＿: return 0.4f;
    default: return static_cast<float>(missing("GetParameter3Float", skillName));
  }
}

// clang-format on

}  // namespace quarvel
