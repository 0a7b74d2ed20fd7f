/*
 * Turns each record into a tuple of references to its members, in stored order, so that reading
 * and writing can share one list. A member's place in the tuple is its position in the save, and
 * the tuple is valid only as long as the record it refers to. The StoredRecord concept recognises
 * the types that have such a list.
 */
#pragma once

#include <concepts>
#include <tuple>
#include <type_traits>

#include "save/records/records.h"

// Which member stands at which position of a record's stored array. Reading and writing both follow these lists.
// Saves depend on the order: add members at the end only.
namespace quarvel {

// A position that is written as nil and skipped when read.
struct ReservedKey {};
// A named object is needed because std::tie binds only to lvalues; a temporary ReservedKey would
// not compile.
inline constexpr ReservedKey kReserved;

// Accepts a record as const, for writing, or mutable, for reading. It also keeps the storedMembers
// overloads apart, which would otherwise share one signature.
template <class R, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<R>, Record>;

// The numbers give the position of the first member in each row. Dropping a member would shift
// those after it, for instance Coin from 17 to 16, so a retired one needs kReserved in its place.
auto storedMembers(MaybeConst<SaveV2Data_OnCloud> auto& r) {
  return std::tie(
      /* 0 */ r.SaveDataCreateTime, r.SaveDataCreateServerTime, r.SaveDataUpdateTime,
      /* 3 */ kReserved, kReserved, kReserved, kReserved, kReserved, kReserved, kReserved, kReserved,
      /* 11 */ r.VerList, r.UUID, r.PlayFabID, r.guildBousiQuest, r.HeroSkillLv, r.SoldierLv,
      /* 17 */ r.Coin, r.CoinRuikei, r.CoinRuikeiSum,
      /* 20 */ r.Gaibu_ItemPlusData, r.Gaibu_ParentFloor, r.Gaibu_ChangeTimes,
      /* 23 */ r.ItemLv, r.GetItemIdOrder, r.EnemyDropItem, r.AppRunTime, r.nidA, r.keptInts28, r.keptText29,
      /* 30 */ r.NotGetItemStack, r.NotGetGoldBoxLV2Stack, r.FloorTime, r.timeRanking,
      /* 34 */ r.gei, r.bfo25, r.pto15, r.sin50,
      /* 38 */ r.SolSkill_Aoi, r.SolSkillCrystal_Aoi, r.SolSkillCrystal_Aka, r.SolSkill_Aka,
      /* 42 */ r.EnemyDropOtherItem, r.YouseiLv2Count, r.PaidReward_AoBoxID);
}

// Positions here are counted separately from the cloud record's: 16 is `Option` here but
// `SoldierLv` there.
auto storedMembers(MaybeConst<SaveV2Data_NoCloud> auto& r) {
  return std::tie(
      /* 0 */ r.SaveDataCreateTime, r.SaveDataCreateServerTime, r.SaveDataUpdateTime,
      /* 3 */ kReserved, kReserved, kReserved, kReserved, kReserved, kReserved, kReserved,
      /* 10 */ r.GetTIMEVer3LastNet, r.GetTIMEVer3LastLoacl, r.NetSettingsVerUP, r.NetSettingsAD, r.SaveTempHash,
      /* 15 */ r.LeftReward_AoBox, r.Option, r.CheckResetCount, r.CheckGamePlayTime, r.myUnitDataList,
      /* 20 */ r.bugReportCheck, r.SettingLange, r.LVUPButtonType, r.IsTest, r.IsTestFirstCheck,
      /* 25 */ r.OldDataDeleteCheckFlag, r.LeftReward_TimeRankingTuikaHousyu, r.EventFirstActID,
      /* 28 */ r.IsStopSyutugekiSolList, r.SkillDamageMax, r.SkillDamageBestMax, r.KaihouSoldierID,
      /* 32 */ r.NotSyutugenSolSkillCrystalAoi0500, r.NotSyutugenSolSkillCrystalAoi1000,
      /* 34 */ r.NotSyutugenSolSkillCrystalAoi2000, r.LeftReward_AoBoxID);
}

// Rows carry no numbers here, but the order is just as binding: the positions run from 0 to 13.
auto storedMembers(MaybeConst<GuildBousiQuest> auto& r) {
  return std::tie(r.kuestStartVer, r.kuestGetCrystal, r.kueStartTimes, r.kuesutoBestFloorSum, r.kuesutoOn,
                  r.kuestStartTime, r.kuesutoChTime, r.kuestMaxTime, r.kuesutoBestFloor, r.rekisenTimes, r.kuriaLine,
                  r.housyuRedBoxFloor, r.housyuRedBoxTimes, r.housyuCrystal);
}

auto storedMembers(MaybeConst<TimeRanking> auto& r) {
  return std::tie(r.todayBestFloor, r.startBattleDayID, r.lastEndBattleDayID, r.resDayID, r.resOkDayID, r.myLeague,
                  r.best10Rank, r.best10Floor, r.nextMovieComp, r.rankingStartVar, r.getResultLastEndBattleDayID);
}

auto storedMembers(MaybeConst<MyUnitData> auto& r) {
  return std::tie(r.id, r.hp1, r.hp2, r.hp3, r.atk1, r.atk2, r.atk3, r.x, r.floor);
}

// A type qualifies once a storedMembers overload accepts it, with no further registration.
template <class T>
concept StoredRecord = requires(T& record) {
  storedMembers(record);
};

}  // namespace quarvel
