#pragma once

#include <string>
#include <vector>

#include "foundation/numbers/big_number.h"
#include "save/records/int_collections.h"

namespace quarvel {

// The part of the mediator that the audio managers and the version bookkeeping are given.
class SaveDatMediatorExt {
 public:
  virtual ~SaveDatMediatorExt() = default;

  virtual const std::vector<int>& LocalGetVerList() = 0;
  // Appends the version unless it is the last entry already.
  virtual void ChangeCheckAddLocalSaveVerList(int AppVerInt) = 0;
  virtual int LocalGetBGM() = 0;
  virtual int LocalGetSE() = 0;
};

// The way to read and change coins, crystals, levels and options. A change marks its record and tells the integrity
// watchers, which undo any change that went past this class. Only ids, options and the version list request a write.
//
// The overloads that take a `HuseiID` (husei: cheating) are how a watcher puts its value back.
class SaveDatMediator : public SaveDatMediatorExt {
 public:
  // The colour of the crystals that a soldier-skill level was bought with: blue or red.
  enum class AddSolSkillType { Aoi = 0, Aka = 1 };

  // The drop codes of `EnemyDropOtherItem`: nothing, and one blue soldier-skill crystal.
  static constexpr int EnemyDropOtherItem_None = 0;
  static constexpr int EnemyDropOtherItem_青い兵士スキル強化石x1 = 100;

  static inline int HuseiID_Coin = 0;

  // Coins earned in this run, and in all finished runs. Changing them in place does not mark the record.
  static BigDoubleQOR& coinRuikeiExp();
  static BigDoubleQOR& coinRuikeiSumExp();
  static const BigDoubleQOR& GetReadCoin();
  static BigDoubleQOR& GetWriteCoin();
  static void AddCoin(const BigDoubleQOR& val);
  static void UseCoin(const BigDoubleQOR& val);
  static void SetCoin(double val);
  static void SetCoin(const BigDoubleQOR& val);
  static void SetCoin(double val, int HuseiID);  // The mantissa alone.

  // Crystals. A spend is not checked against the balance.
  static int GetCry();
  static void AddOrUseCry(int val);
  static void SetCry(int val, int HuseiID);

  static const std::vector<int>& GetReadHeroSkillLvList();
  static std::vector<int>& GetWriteHeroSkillLvList();
  static int GetHeroSkillLV(int id);  // The hero's own level is at least 1.
  static void SetHeroSkillLV(int id, int lv);
  static void PlusHeroSkillLV(int id, int plus);
  static void ResetHeroSkillLV();
  static int GetSumHeroSkillLv();

  static const std::vector<int>& GetReadSoldierLvList();
  static std::vector<int>& GetWriteSoldierLvList();
  static int GetSoldierLV(int soldierID);
  static void SetSoldierLV(int soldierID, int lv);
  static void PlusSoldierLV(int soldierID, int plus);
  static void ResetSoldierLV();
  static int GetSumSoldierLV();
  // The weighted sum of the soldier levels: later kinds count for more.
  static double Get重み付き合計SoldierLV();
  // Raises the highest soldier id ever unlocked.
  static void SetKaihouSoldierID(int soldierID);
  // Reads that id, counting the kinds that have a level now.
  static int SetKaihouSoldierID();

  static const IntMap& GetReadSolSkillLvDict(AddSolSkillType t);
  static IntMap& GetWriteSolSkillLvDict(AddSolSkillType t);
  static int GetSolSkillLvLv(int saveId);  // Blue and red together.
  static int GetSumSolSkillLv(AddSolSkillType t);
  // Keeps blue and red together within a positive `max`. True when the level changed.
  [[nodiscard]] static bool AddSolSkillLvLv(int saveId, int max, int plus, AddSolSkillType t);

  // Soldier-skill crystals, blue (青) and red (赤). `Use` takes one, or returns false.
  static int GetSolSkillCrystal青();
  static int GetSolSkillCrystal赤();
  static void AddSolSkillCrystal青(int plus);
  static void AddSolSkillCrystal赤(int plus);
  [[nodiscard]] static bool UseSolSkillCrystal青();
  [[nodiscard]] static bool UseSolSkillCrystal赤();
  static void SetSolSkillCrystal青(int v, int HuseiID);
  static void SetSolSkillCrystal赤(int v, int HuseiID);

  static const IntMap& GetReadItemLvDict();
  static IntMap& GetWriteItemLvDict();
  static int GetSumItemLv();
  static void AddItemLv(int itemID);

  // The highest level that the fire sword has reached through the shop.
  static int GetFireSordCheckVal();
  static void SetFireSordCheckVal(int val);
  static void SetFireSordCheckVal(int val, int HuseiID);

  // Level-2 fairies (妖精) summoned in this run.
  static int Get妖精Lv2Count();
  static void Set妖精Lv2Count(int v);
  static void Set妖精Lv2Count(int v, int HuseiID);

  // The backend's player id; empty when there is none.
  static std::string GetPID_PlayFabUID();
  static void SetPID_PlayFabUID(const std::string& id);
  static void SetCreateServerTime(double unixTime);

  static int GetBGM();
  static void SetBGM(int t);
  static int GetSE();
  static void SetSE(int t);
  static bool GetLVUPButtonType1();
  static void ChangeLVUPButtonType();

  const std::vector<int>& LocalGetVerList() override;
  void ChangeCheckAddLocalSaveVerList(int AppVerInt) override;
  int LocalGetBGM() override { return GetBGM(); }
  int LocalGetSE() override { return GetSE(); }

  // Draws the floors whose boss carries a blue soldier-skill crystal in the new run.
  static void GameReset_ReInitEnemyDropOtherItem();
  static void GameReset_妖精Lv2Count();

  // Starts the integrity watchers; once, right after the migration.
  static void HuseiCheckStart();

  // The migration ("or initialise when null"): gives every member that has no value its legacy or starting one.
  static void ChangeKeyStoreMessagePack_Or_Nullの場合初期化();
  // Its steps. Each overwrites the members with the keys in its name from the legacy records.
  static void ChangeSaveV2_VerList_11();
  static void ChangeSaveV2_UUID_12();
  static void ChangeSaveV2_PlayFabID_13();
  static void ChangeSaveV2_GuildBousiQuest_14();
  static void ChangeSaveV2_HeroSkillLv_15();
  static void ChangeSaveV2_SoldierLv_16();
  static void ChangeSaveV2_Coin_17();
  static void ChangeSaveV2_CoinRuikei_18();
  static void ChangeSaveV2_CoinRuikeiSum_19();
  static void ChangeSaveV2_GaibuItemPlusData_20_21_22();
  static void ChangeSaveV2_ItemLv_GetItemIdOrder_23_24();
  static void ChangeSaveV2_EnemyDropItem_25();
  static void ChangeSaveV2_AppRunTime_26();
  static void ChangeSaveV2_nid_27();
  static void ChangeSaveV2_NotGetItemStack_30();
  static void ChangeSaveV2_NotGetGoldBoxLV2Stack_31();
  static void ChangeSaveV2_FloorTime_32();
  static void ChangeSaveV2_TimeRanking_33_復元しなくていい();  // "Need not be restored".
  static void ChangeSaveV2_Gei_34();
  static void ChangeSaveV2_Bfo25_35();
  static void ChangeSaveV2_Pto15_36();
  static void ChangeSaveV2_Sin50_37();
  static void ChangeSaveV2_SettingLange_No21();
  static void ChangeSaveV2_LVUPButtonType_No22();
  // Earlier versions stored neither test flag, so both stay as they are.
  static void ChangeSaveV2_IsTest_No23() {}
  static void ChangeSaveV2_IsTestFirstCheck_No24() {}
};

}  // namespace quarvel
