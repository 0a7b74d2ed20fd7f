#pragma once

#include <array>
#include <type_traits>

namespace quarvel {

// Truncates a counter slot and saturates at the int range. Positive infinity gives the smallest int, and NaN 0.
int counterToInt(double slot);

// One slot of a counter array, seen as a T: `counter()` reads it and `counter(value)` writes it.
template <class T, auto read, auto write>
struct NamedCounter {
  T operator()() const {
    if constexpr (std::is_same_v<T, int> && !std::is_same_v<decltype(read(slot)), int>) {
      return counterToInt(read(slot));
    } else {
      return static_cast<T>(read(slot));
    }
  }
  void operator()(T value) const { write(slot, value); }

  int slot;
};

// Names for the slots of the cloud record's four counter arrays. A slot that was never set holds -1. Writing marks
// the record as changed but requests no save.
class DataVIro81Wrapper {
 public:
  // The slots of `sin50`.
  struct Sin {
    static constexpr int LoginBonusRenzoku = 0;  // Renzoku: in a row.
    static constexpr int GetLastNetTime = 1;
    static constexpr int GetLastLocalTime = 2;
    static constexpr int AppLastNetTime = 3;
    static constexpr std::array<int, 4> PlayerSkill_RunningTime = {4, 7, 10, 13};
    static constexpr std::array<int, 4> PlayerSkill_NetUnixTimeStamp = {5, 8, 11, 14};
    static constexpr std::array<int, 4> PlayerSkill_Mode = {6, 9, 12, 15};
    static constexpr std::array<int, 7> RankingVal = {16, 17, 18, 19, 20, 21, 22};
  };

  static double getGEI(int index);
  static void setGEI_NotSave(int index, double num);
  static int getBfo25(int index);
  static void setBfo25_notSave(int index, int num);
  static double getPto15(int index);
  static void setPto15notSave(int index, double num);
  static double GetSin50(int index);
  static void SetSin50_NotSave(int index, double num);

  template <class T>
  using Gei = NamedCounter<T, getGEI, setGEI_NotSave>;
  using Bfo = NamedCounter<int, getBfo25, setBfo25_notSave>;
  template <class T>
  using Pto = NamedCounter<T, getPto15, setPto15notSave>;

  static constexpr Gei<int> getSaveCheckID_gei1{1};
  static constexpr Gei<int> useCrystal_gei4{4};
  static constexpr Gei<int> notBuyGetCrystal_gei5{5};
  static constexpr Gei<int> bestFloorSum_gei6{6};                      // The best floor of all finished runs.
  static constexpr Gei<double> 動画広告開く_gei7{7};                   // Videos started from the video window.
  static constexpr Gei<double> 動画広告閉じる_gei8{8};                 // Times that window was closed.
  static constexpr Gei<int> 敵から獲得したアイテムの合計数_gei14{14};  // Items taken from enemies.
  static constexpr Gei<int> アイテム獲得最高階_gei15{15};              // The highest floor an item was ever taken on.
  static constexpr Gei<double> 敵死亡_gei16{16};                       // Enemies killed in this run...
  static constexpr Gei<double> 累計敵死亡_gei17{17};                   // ...and in all finished runs.
  static constexpr Gei<double> 敵作成_gei18{18};                       // Enemies created in this run...
  static constexpr Gei<double> 累計敵作成_gei19{19};                   // ...and in all finished runs.
  static constexpr Gei<int> 金宝箱ドロップ数_gei23{23};                // Gold chests dropped.

  static constexpr Bfo bestFloor_bfo0{0};  // Of this run.
  static constexpr Bfo getItemBestFloor_bfo1{1};
  static constexpr Bfo crystalBfo25_bfo4{4};  // Watched: change it through SaveDatMediator.
  static constexpr Bfo heroMakeSum_bfo5{5};
  static constexpr Bfo autoHuinNum_bfo6{6};              // Huin: seal. The floors that the automatic seal leaves open.
  static constexpr Bfo getGoldItemBestSumFloor_bfo8{8};  // Gold chests have dropped up to this floor...
  static constexpr Bfo notUserGetGoldItemBestFloor_bfo9{9};  // ...and have been collected up to this one.
  static constexpr Bfo getSaveCheckID_bfo21{21};

  static constexpr Pto<double> playerID_pto1{1};
  static constexpr Pto<double> MID_pto2{2};  // The machine id; -2 while it is being requested.
  // Seconds in this run and in all finished runs. A float would lose the frame times within hours.
  static constexpr Pto<double> playTime_pto4{4};
  static constexpr Pto<double> playTimeSum_pto5{5};
  static constexpr Pto<int> kidouTimes_pto6{6};  // Kidou: launch.
  static constexpr Pto<int> resetTimes_pto7{7};
  static constexpr Pto<double> kidouBounusTime_pto9{9};  // The time that the offline bonus counts from.
  static constexpr Pto<int> gameResetVarInt_pto10{10};   // The app version at the last game reset.
  static constexpr Pto<int> fireSordMaxTimes_pto11{11};  // Watched: change it through SaveDatMediator.
  static constexpr Pto<float> gameCameraPosY_pto13{13};
  static constexpr Pto<int> roguinBounasLastTime_pto14{14};  // Roguin bounas: login bonus. A server day number.
  static constexpr Pto<int> roguinBounasGetTimes_pto15{15};

  // A "variable watched for updates": it changes whenever there is battle progress worth saving.
  static double 更新用監視変数_MakeHero_EneDead_SkillON();
  static int bestFloorOrBestFloorSum();
  static double playTimePlusSum();

  // Requests a write of the cloud record at this frame's late update.
  static void Save();

  // The same slots in the arrays of earlier versions. Those may be short: a slot that is not there reads as never set,
  // and writing it does nothing.
  static double getGEI_OldKeyStore(int index);
  static void setGEI_NotSave_OldKeyStore(int index, double num);
  static int getBfo25_OldKeyStore(int index);
  static void setBfo25_notSave_OldKeyStore(int index, int num);
  static double getPto15_OldKeyStore(int index);
  static void setPto15notSave_OldKeyStore(int index, double num);

  template <class T>
  using OldGei = NamedCounter<T, getGEI_OldKeyStore, setGEI_NotSave_OldKeyStore>;
  using OldBfo = NamedCounter<int, getBfo25_OldKeyStore, setBfo25_notSave_OldKeyStore>;
  template <class T>
  using OldPto = NamedCounter<T, getPto15_OldKeyStore, setPto15notSave_OldKeyStore>;

  static constexpr OldGei<int> useCrystal_gei4_OldKeyStore{useCrystal_gei4.slot};
  static constexpr OldGei<int> notBuyGetCrystal_gei5_OldKeyStore{notBuyGetCrystal_gei5.slot};
  static constexpr OldGei<int> bestFloorSum_gei6_OldKeyStore{bestFloorSum_gei6.slot};
  static constexpr OldGei<int> アイテム獲得最高階_gei15_OldKeyStore{アイテム獲得最高階_gei15.slot};
  static constexpr OldGei<double> 敵死亡_gei16_OldKeyStore{敵死亡_gei16.slot};
  static constexpr OldGei<double> 累計敵死亡_gei17_OldKeyStore{累計敵死亡_gei17.slot};
  static constexpr OldGei<double> 敵作成_gei18_OldKeyStore{敵作成_gei18.slot};
  static constexpr OldGei<double> 累計敵作成_gei19_OldKeyStore{累計敵作成_gei19.slot};
  static constexpr OldBfo bestFloor_bfo0_OldKeyStore{bestFloor_bfo0.slot};
  static constexpr OldBfo crystalBfo25_bfo4_OldKeyStore{crystalBfo25_bfo4.slot};
  static constexpr OldBfo heroMakeSum_bfo5_OldKeyStore{heroMakeSum_bfo5.slot};
  static constexpr OldPto<double> playTime_pto4_OldKeyStore{playTime_pto4.slot};
  static constexpr OldPto<double> playTimeSum_pto5_OldKeyStore{playTimeSum_pto5.slot};
  static constexpr OldPto<int> kidouTimes_pto6_OldKeyStore{kidouTimes_pto6.slot};
  static constexpr OldPto<int> resetTimes_pto7_OldKeyStore{resetTimes_pto7.slot};

  // Fills the legacy counter arrays from the oldest saves, or with a new game's values. Once a run.
  static void dataLoad_dataRefactoring();
  static inline bool dataLoad_dataRefactoringOK = false;
};

}  // namespace quarvel
