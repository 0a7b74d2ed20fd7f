/*
 * Joins two constant tables, a row of facts for each skill and a list of skills for each soldier
 * kind, into a static catalogue that the lookups build on first use. The flat list for random
 * picks and the map by item hold pointers into that catalogue, so its vectors must not grow once
 * those are taken. Levels are not kept here: an entry carries the key with which it asks the save
 * data, and a raise goes back the same way.
 */
#include "skills/skill_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "economy/items/item_service.h"
#include "engine/log.h"
#include "foundation/collections.h"
#include "foundation/ids.h"

namespace quarvel {
namespace {

using enum SolSkillName;
using enum SolSkillType;
using SkillData = SolSkillDataMana::SkillData;

// A row has no field for its skill; its position in the table decides that. The presence of an
// item puts a skill into the map by item and gives it the item wording in its texts.
struct SkillSpec {
  std::string_view textKey;
  int nameId;  // part of the save key: never change one
  int maxLv;
  SolSkillType type;
  std::optional<int> item = std::nullopt;
};

// By SolSkillName.
constexpr SkillSpec kSkills[] = {
    {"ATK", 100, 2000, ステータス},
    {"HP", 110, 2000, ステータス},
    {"SPEED", 120, 100, ステータス},
    {"突撃", 212, 50, バフ},
    {"不動", 216, 50, バフ},
    {"アサシン", 223, 100, バフ},
    {"ヘイスト", 251, 400, バフ},
    {"影ぬい", 210, 100, 単体},
    {"ホーリーランス", 217, 230, 単体},
    {"つばめがえし", 218, 200, 単体},
    {"クリティカル", 222, 150, 単体},
    {"光の剣", 224, 600, 単体},
    {"剣聖の一撃", 232, 700, 単体},
    {"神速", 234, 270, 単体},
    {"白銀の輝き", 235, 100, バフ},
    {"天の光", 225, 350, バフ},
    {"獄炎", 227, 240, 単体},
    {"前線送り", 231, 500, バフ},
    {"聖騎士の加護", 220, 400, バフ},
    {"天使の加護", 233, 30, 単体},
    {"パラディン訓練", 221, 300, バフ},
    {"プリセンスナイト訓練", 238, 300, バフ},
    {"ヒール", 213, 170, バフ},
    {"エキストラヒール", 237, 300, バフ},
    {"黒魔法", 229, 250, バフ},
    {"人形生物", 215, 350, バフ},
    {"蘇生", 236, 300, バフ},
    {"未完成エリクサー", 239, 300, バフ},
    {"禁呪複製", 240, 500, バフ},
    {"秘伝の述", 260, 300, バフ},
    {"武士の誓い", 261, 200, バフ},
    {"ライフポーション", 262, 200, バフ},
    {"指揮", 263, 350, バフ},
    {"竜の心臓", 264, 500, バフ},
    {"ファイアーボール", 310, 250, 全体攻撃},
    {"メテオ", 311, 300, 全体攻撃},
    {"古代メテオ", 321, 450, 全体攻撃},
    {"雷", 312, 350, 全体攻撃},
    {"ドラゴンバースト", 313, 500, 全体攻撃},
    {"天命", 314, 700, 全体攻撃},
    {"召喚獣", 315, 400, 単体},
    {"召喚悪魔", 316, 400, 単体},
    {"召喚竜", 317, 400, 単体},
    {"変身影の力", 318, 650, バフ},
    {"変身真の姿", 319, 650, バフ},
    {"変身戦神", 320, 650, バフ},
    {"Item_剣の扱い1", 410, 500, アイテム強化, ItemID::i02クレイモア},
    {"Item_剣の扱い2", 411, 500, アイテム強化, ItemID::i30フランベルジュ},
    {"Item_剣の扱い3", 412, 500, アイテム強化, ItemID::i32トマホーク},
    {"Item_鎧の扱い1", 413, 500, アイテム強化, ItemID::i01大地の鎧＿},
    {"Item_鎧の扱い2", 414, 500, アイテム強化, ItemID::i29フルプレート},
    {"Item_鎧の扱い3", 415, 500, アイテム強化, ItemID::i31フルヘルム},
    {"Item_ヒュドラの毒矢", 416, 50, アイテム強化, ItemID::i20ヒュドラの毒矢},
    {"Item_賢者の石の強化", 417, 250, アイテム強化, ItemID::i19賢者の石＿},
    {"Item_グングニの強化", 418, 100, アイテム強化, ItemID::i24グングニル},
    {"Item_神秘保管の強化", 419, 300, アイテム強化, ItemID::i64神秘の保管庫},
    {"Item_ゲート＿の強化", 420, 400, アイテム強化, ItemID::i42ゲート＿＿},
    {"Item_訓練の書の強化", 421, 300, アイテム強化, ItemID::i04訓練の書＿},
    {"Item_覚醒ソード強化", 422, 500, アイテム強化, ItemID::i35覚醒ソード},
    {"Item_レッドハンドの強化", 423, 400, アイテム強化, ItemID::i53勇者の手＿},
    {"Item_量産型ゲイボルグの強化", 424, 200, アイテム強化, ItemID::i59量産型ゲイボルグ},
    {"Item_ブラックエキスの強化", 425, 150, アイテム強化, ItemID::i51ブラックドーピングエキス},
};
// Catches a missing or surplus row, but not two rows that changed places: specOf indexes by the
// enum's value, so the order here has to be kept by hand.
static_assert(std::size(kSkills) == kSolSkillCount);

// Every kind's list begins with these.
constexpr SolSkillName kStatusSkills[] = {ステータスHP_, ステータスATK, ステータスSPE};

// A kind without a row keeps just the three status skills.
struct OwnSkills {
  int soldierID;
  std::initializer_list<SolSkillName> skills;
};

// The order inside a row counts, because it becomes skillIndex after the status skills: for
// i12パラディン, 不動 gets 3, 突撃 4, ホーリランス 5 and the armour skill 6. An item skill belongs to one kind
// only; with a second holder, the later one would replace the first in the map by item.
constexpr OwnSkills kOwnSkills[] = {
    {SoldierID::i00剣士, {Item_剣の扱い1}},
    {SoldierID::i01アーチャー, {Item_ヒュドラの毒矢}},
    {SoldierID::i02忍者, {影ぬい＿＿＿＿, 秘伝の述＿＿＿}},
    {SoldierID::i03騎士, {Item_鎧の扱い1}},
    {SoldierID::i05魔法使い, {ファイアボール}},
    {SoldierID::i06ビーストテイマー, {召喚＿獣＿＿＿}},
    {SoldierID::i07上級騎士, {突撃＿＿＿＿＿, Item_剣の扱い2}},
    {SoldierID::i08シスター, {ヒール＿＿＿＿}},
    {SoldierID::i09トレジャーハンタ, {Item_賢者の石の強化, Item_グングニの強化}},
    {SoldierID::i10錬金術士, {ライフポション, 人形生物＿＿＿}},
    {SoldierID::i11グラップラー, {不動＿＿＿＿＿}},
    {SoldierID::i12パラディン, {不動＿＿＿＿＿, 突撃＿＿＿＿＿, ホーリランス＿, Item_鎧の扱い2}},
    {SoldierID::i13侍, {つばめがし＿＿}},
    {SoldierID::i14クルセイダー, {聖騎士加護＿＿, パラディン訓練, Item_神秘保管の強化, Item_鎧の扱い3}},
    {SoldierID::i15ローグ, {クリティカル＿}},
    {SoldierID::i16魔剣士, {光の剣＿＿＿＿, ヘイスト＿＿＿}},
    {SoldierID::i17赤魔導士, {メテオ＿＿＿＿, 古代メテオ＿＿}},
    {SoldierID::i18デビルテイマー, {召喚＿悪＿＿＿}},
    {SoldierID::i19天女, {雷＿＿＿＿＿＿, 天の光＿＿＿＿, Item_ゲート＿の強化}},
    {SoldierID::i20ドラゴンナイト, {ドラゴンバスト, 竜心臓＿＿＿＿}},
    {SoldierID::i21黒騎士, {不動＿＿＿＿＿, 変身＿影の力＿, Item_剣の扱い3}},
    {SoldierID::i22炎の魔導師, {獄炎＿＿＿＿＿}},
    {SoldierID::i23将軍, {指揮＿＿＿＿＿, Item_訓練の書の強化}},
    {SoldierID::i24黒魔道士, {黒魔法＿＿＿＿, 前線送り＿＿＿}},
    {SoldierID::i25剣聖, {突撃＿＿＿＿＿, 剣聖の一撃＿＿, Item_覚醒ソード強化}},
    {SoldierID::i26プリンセスナイト, {天使の加護＿＿, 変身＿真の姿＿}},
    {SoldierID::i27白銀の騎士, {神速＿＿＿＿＿, 天命＿＿＿＿＿}},
    {SoldierID::i28ドラゴンテイマー, {召喚＿竜＿＿＿, Item_レッドハン強化}},
    {SoldierID::i29聖女, {蘇生＿＿＿＿＿, エキスラヒール, プリンセス訓練}},
    {SoldierID::i30魔闘士, {不動＿＿＿＿＿, 変身＿戦神＿＿}},
    {SoldierID::i31黒錬金術士, {試作エリクサ＿, 禁呪複製＿＿＿, Item_ブラエキス強化, Item_量産ゲイボ強化}},
};

// A red crystal prefers the kinds that the player has met and the next one, but never fewer than those up to this id.
constexpr int kLeastRandomKind = 16;

// A name outside the table is logged and answered with a static blank row, so the reference stays
// valid. Its maximum of 0 means that IsMaxLv is never true for it.
const SkillSpec& specOf(SolSkillName name) {
  static constexpr SkillSpec kUnknown{"", 0, 0, ステータス};
  const int index = static_cast<int>(name);
  if (index >= 0 && index < kSolSkillCount) return kSkills[index];
  logError(fmt::format("エラー:{}", index));
  return kUnknown;
}

}  // namespace

// The save key joins holder and name id, so kinds that share a skill have separate levels: 不動
// (216) is 12,021,600 for kind 12 and 21,021,600 for kind 21. A name id must stay below 10,000, or
// its part would run into the holder's.
SkillData::SkillData(int holder, int index, SolSkillName name)
    : soldierID(holder),
      skillIndex(index),
      saveId(holder * 1'000'000 + GetSkillNameId(name) * 100),
      skillType(specOf(name).type),
      skillName(name),
      maxLv(GetMaxLv(name)) {}

int SkillData::GetSkillNameId(SolSkillName name) { return specOf(name).nameId; }

int SkillData::GetMaxLv(SolSkillName name) { return specOf(name).maxLv; }

// The view points at a string literal in the table, so callers may keep it.
std::string_view SkillData::GetSkillNameStr(SolSkillName name) { return specOf(name).textKey; }

std::optional<int> SkillData::IsSkillNameItem系(SolSkillName name) { return specOf(name).item; }

// Null while no component is published; the rest of the catalogue works without one.
const Sprite* SkillData::ico() const { return inst ? inst->icons[static_cast<int>(skillName)] : nullptr; }

// Asks the save data at each call, so a kept pointer to an entry still gives the present level.
int SkillData::GetCurrentSkillLV() const { return SaveDatMediator::GetSolSkillLvLv(saveId); }

bool SkillData::Is兵士自体のLvが1Lv以上() const { return MyManager::GetSolParame(soldierID).lv > 0; }

// Const because the entry itself does not change. When the save data refuses the raise, nothing is
// refreshed; when it accepts, MainGame::inst must exist.
bool SkillData::AddCurrentSkillLV(int plus, SaveDatMediator::AddSolSkillType kind) const {
  if (!SaveDatMediator::AddSolSkillLvLv(saveId, maxLv, plus, kind)) return false;
  MainGame::inst->kakeraParaMana->AllItemUpdate();
  KakeraParameMane::ChangeLang();
  return true;
}

// A plain scan is enough for seven entries at most. The pointer stays good because the lists do
// not change after the build.
const SkillData* SolSkillDataMana::SolData::find(SolSkillName name) const {
  const auto found = std::ranges::find(skillDatas, name, &SkillData::skillName);
  return found == skillDatas.end() ? nullptr : &*found;
}

// Counts the three status skills along with the kind's own.
int SolSkillDataMana::SolData::GetSumLv() const {
  int sum = 0;
  for (const SkillData& skill : skillDatas) sum += skill.GetCurrentSkillLV();
  return sum;
}

// Works in two passes. Pointers are taken only after the last append, since emplace_back may move
// a list's entries and leave earlier pointers dangling. The filled SolDatas doubles as the mark
// that the build is done.
void SolSkillDataMana::IsInit() {
  if (!SolDatas.empty()) return;
  // The size before the append is the new entry's index.
  const auto append = [](SolData& kind, SolSkillName name) {
    kind.skillDatas.emplace_back(kind.solId, static_cast<int>(kind.skillDatas.size()), name);
  };
  // Pushing the ids in order from 0 makes a kind's position equal to its id, which the indexing
  // below and in GetSolSkillData relies on.
  for (int id = 0; id < SoldierID::SoldierMaxCount; ++id) {
    SolDatas.push_back({id, {}});
    for (const SolSkillName name : kStatusSkills) append(SolDatas.back(), name);
  }
  for (const OwnSkills& own : kOwnSkills) {
    for (const SolSkillName name : own.skills) append(SolDatas[own.soldierID], name);
  }
  for (const SolData& kind : SolDatas) {
    for (const SkillData& skill : kind.skillDatas) {
      SolDataAllList.push_back(&skill);
      if (const auto item = SkillData::IsSkillNameItem系(skill.skillName)) SkillDataDictFromItemId[*item] = &skill;
    }
  }
}

// An id outside the catalogue throws std::out_of_range, as `at` does.
const SolSkillDataMana::SolData& SolSkillDataMana::GetSolSkillData(int soldierID) {
  IsInit();
  return SolDatas.at(soldierID);
}

const SkillData* SolSkillDataMana::GetSolSkillDataアイテム強化系(int itemID) {
  IsInit();
  const auto found = SkillDataDictFromItemId.find(itemID);
  return found == SkillDataDictFromItemId.end() ? nullptr : found->second;
}

// Shuffles the shared list in place and takes the first skill that fits, so nothing may rely on
// that list's order. The draw is among skills, not kinds: a kind with more unfinished skills comes
// up more often.
const SkillData* SolSkillDataMana::GetRandomSkillNoMaxLv() {
  IsInit();
  const int highestMet = SaveDatMediator::SetKaihouSoldierID();
  // With 5 as the highest met the limit stays 16; with 20 it is 21.
  const int limit = std::max(kLeastRandomKind, highestMet + 1);
  QORArray::Shuffle(SolDataAllList);
  const SkillData* beyondLimit = nullptr;
  for (const SkillData* skill : SolDataAllList) {
    if (skill->IsMaxLv()) continue;
    if (skill->soldierID <= limit) return skill;
    // Remembered in case all skills within the limit are at their maximum; it stays null if those
    // beyond it are too.
    if (!beyondLimit) beyondLimit = skill;
  }
  return beyondLimit;
}

}  // namespace quarvel
