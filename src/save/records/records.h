#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/numbers/big_number.h"
#include "save/records/int_collections.h"

// The two save records and the records nested in them. An optional member without a value is stored as nil, which is
// not the same as empty: it tells start-up that the member has yet to be filled. Once start-up has run, every optional
// member has a value unless its comment says otherwise. docs/save-format.md gives the stored layout.
namespace quarvel {

class My;

// What the two save records share.
class SaveV2DataExt {
 public:
  virtual ~SaveV2DataExt() = default;

  // Fills a record that was created because no file could be read.
  virtual void DataInit();
  // Runs after every load and every creation.
  virtual void RunInit() = 0;
  // Runs before a regular write, but not before a backup write.
  virtual void BeforeSave();
  // Asks for an immediate write of the record.
  virtual void AppCloseAndDataSaveAllCheck() = 0;

  // Unix seconds.
  double SaveDataCreateTime = 0;
  double SaveDataCreateServerTime = 0;  // 0 until known.
  double SaveDataUpdateTime = 0;
};

// The state of the timed quest (kuesuto: quest, kuria: clear, housyu: reward, rekisen: veteran).
struct GuildBousiQuest {
  int kuestStartVer = 0;
  int kuestGetCrystal = 0;
  int kueStartTimes = 0;
  int kuesutoBestFloorSum = 0;
  int kuesutoOn = 0;  // 0 without a quest, otherwise its phase: 1 or 2.
  double kuestStartTime = 0;
  double kuesutoChTime = 0;
  int kuestMaxTime = 0;
  int kuesutoBestFloor = 0;
  int rekisenTimes = 0;
  // The goal floors and their rewards; without a value until the first quest.
  std::optional<std::vector<int>> kuriaLine;
  std::optional<std::vector<int>> housyuRedBoxFloor;
  std::optional<std::vector<int>> housyuRedBoxTimes;
  std::optional<std::vector<int>> housyuCrystal;
};

// The state of the daily timed ranking battles.
struct TimeRanking {
  int todayBestFloor = 0;
  int startBattleDayID = 0;
  int lastEndBattleDayID = 0;
  int resDayID = 0;
  int resOkDayID = 0;
  int myLeague = 0;
  int best10Rank = 0;
  int best10Floor = 0;
  int nextMovieComp = 0;
  int rankingStartVar = 0;
  int getResultLastEndBattleDayID = 0;
};

// One live unit, kept so that the next start can put it back where it stood.
struct MyUnitData {
  static constexpr int NonID = -99999;

  // Marks the entry as empty.
  void Init() { id = NonID; }
  void SetMy(const My& unit);

  int id = 0;
  // Hit points and attack as `num`, `zeroKETA` and `sumKETA`.
  double hp1 = 0;
  int hp2 = 0;
  int hp3 = 0;
  double atk1 = 0;
  int atk2 = 0;
  int atk3 = 0;
  int x = 0;  // Tenths of a world unit.
  int floor = 0;
};

// The player's progress: what a backup carries and a restore brings back.
class SaveV2Data_OnCloud : public SaveV2DataExt {
 public:
  void RunInit() override;
  void AppCloseAndDataSaveAllCheck() override;

  // Takes over a backup's progress. Members are assigned in place, so references to them stay good.
  void restoreFrom(const SaveV2Data_OnCloud& backup);

  std::optional<std::vector<int>> VerList;  // The app versions this save has run with, oldest first.
  std::optional<std::string> UUID;
  std::optional<std::string> PlayFabID;
  std::optional<GuildBousiQuest> guildBousiQuest;
  std::optional<std::vector<int>> HeroSkillLv;  // By id; a missing index is level 0.
  std::optional<std::vector<int>> SoldierLv;
  std::optional<BigDoubleQOR> Coin;
  std::optional<BigDoubleQOR> CoinRuikei;     // Ruikei: total. Earned in this run.
  std::optional<BigDoubleQOR> CoinRuikeiSum;  // Earned in all finished runs.
  // Gaibu: external. The item power-ups of this run as (item id, bonus levels).
  std::optional<std::vector<std::pair<int, int>>> Gaibu_ItemPlusData;
  int Gaibu_ParentFloor = 0;  // The floor reached at the last game reset.
  int Gaibu_ChangeTimes = 0;  // Re-rolls since then.
  std::optional<IntMap> ItemLv;
  std::optional<std::vector<int>> GetItemIdOrder;
  std::optional<IntMap> EnemyDropItem;            // Floor index to the number of chests its boss carries.
  std::optional<std::vector<double>> AppRunTime;  // First, earliest and latest launch.
  std::optional<std::vector<double>> nidA;        // Four numbers: the state of the network id.
  // Only carried along for the saves that have them; otherwise without a value.
  std::optional<std::vector<int>> keptInts28;
  std::optional<std::string> keptText29;
  std::optional<std::vector<int>> NotGetItemStack;        // The floors of unopened red chests.
  std::optional<std::vector<int>> NotGetGoldBoxLV2Stack;  // Unclaimed level-2 gold chests.
  std::optional<std::vector<int>> FloorTime;              // Fastest seconds to floors 100, 500, 1000, 1500 and 2000.
  std::optional<TimeRanking> timeRanking;
  // The counter slots that DataVIro81Wrapper names.
  std::optional<std::vector<double>> gei;
  std::optional<std::vector<int>> bfo25;
  std::optional<std::vector<double>> pto15;
  std::optional<std::vector<double>> sin50;
  // Soldier-skill levels by save id, and the crystals that buy them (aoi: blue, aka: red).
  std::optional<IntMap> SolSkill_Aoi;
  int SolSkillCrystal_Aoi = 0;
  int SolSkillCrystal_Aka = 0;
  std::optional<IntMap> SolSkill_Aka;
  std::optional<IntMap> EnemyDropOtherItem;  // Floor index to drop code.
  int YouseiLv2Count = 0;                    // Yousei: fairy.
  // The id of the last blue chest's video whose reward this record holds (see LeftReward_AoBoxID).
  std::optional<std::string> PaidReward_AoBoxID;
};

// Settings and bookkeeping that stay on the device.
class SaveV2Data_NoCloud : public SaveV2DataExt {
 public:
  void RunInit() override;
  void AppCloseAndDataSaveAllCheck() override;

  // The last network time and its counterpart by the device clock; without a value until one was seen.
  std::optional<double> GetTIMEVer3LastNet;
  std::optional<double> GetTIMEVer3LastLoacl;
  // Cached title data; without a value until received.
  std::optional<std::string> NetSettingsVerUP;
  std::optional<std::string> NetSettingsAD;
  std::optional<std::vector<std::string>> SaveTempHash;
  bool LeftReward_AoBox = false;           // The reward of a blue chest's video is still to be paid.
  std::optional<std::vector<int>> Option;  // [1] sound effects, [2] music.
  // The live units (without a value when none are stored), and the reset count and play time when they were stored.
  int CheckResetCount = 0;
  int CheckGamePlayTime = 0;
  std::optional<std::vector<MyUnitData>> myUnitDataList;
  std::optional<std::vector<std::string>> bugReportCheck;  // Reset traces already reported.
  std::optional<int> SettingLange;                         // Without a value the game follows the device's language.
  std::optional<int> LVUPButtonType;
  std::optional<bool> IsTest;  // Unused and without a value.
  std::optional<bool> IsTestFirstCheck;
  std::optional<IntSet> OldDataDeleteCheckFlag;    // The codes of one-time clean-ups already done.
  bool LeftReward_TimeRankingTuikaHousyu = false;  // Tuika housyu: extra reward.
  std::optional<std::vector<int>> EventFirstActID;
  std::optional<std::vector<bool>> IsStopSyutugekiSolList;  // Syutugeki: sortie. By soldier id.
  std::optional<BigDoubleQOR> SkillDamageMax;
  std::optional<BigDoubleQOR> SkillDamageBestMax;
  int KaihouSoldierID = 0;  // Kaihou: unlocked.
  // Syutugen: appearance. Game resets since a blue crystal was last placed in each band of floors.
  int NotSyutugenSolSkillCrystalAoi0500 = 0;
  int NotSyutugenSolSkillCrystalAoi1000 = 0;
  int NotSyutugenSolSkillCrystalAoi2000 = 0;
  // Names the video of LeftReward_AoBox. The cloud record takes it with the reward, so that a run cut short between
  // the writes of the two records neither pays it twice nor loses it. Without a value in a save of an earlier version.
  std::optional<std::string> LeftReward_AoBoxID;
};

}  // namespace quarvel
