#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "battle/floors/floor_set.h"
#include "battle/units/unit.h"
#include "battle/units/unit_table.h"
#include "engine/scene/prefab.h"
#include "foundation/instance.h"

namespace quarvel {

class ListSoldierContentMane;
class MainGame;
struct MyUnitData;

// The owner of all units. It drives the pool and counts who is alive, creates soldiers on their timers, heroes on a tap
// and fairies for the shop (summoning.cpp), aims the timed soldier skills (targeting.cpp), and keeps the units across a
// restart (unit_storage.cpp).
class MyManager : public Component, public Instance<MyManager> {
 public:
  using CreateReason = quarvel::CreateReason;

  static constexpr int Max = 3700;
  // How much of the pool each kind of creation may use, so that soldiers never crowd out what the player summons.
  static constexpr int kSoldierSlots = 3450;
  static constexpr int kRestoredHeroSlots = 3550;
  static constexpr int kHeroSlots = 3650;
  static constexpr int kGreatFairySlots = 3690;

  // The shop's fairy (妖精) summons, in seconds: how long each runs, and the time between two fairies.
  static constexpr float playerSkill_新妖精LV1_TimeMax = 60;
  static constexpr float playerSkill_新妖精LV1_出現TimeMax = 0.165f;
  static constexpr float playerSkill_新妖精LV2_TimeMax = 30;
  static constexpr float playerSkill_新妖精LV2_出現TimeMax = 0.055f;

  // The units made so far, free or in use.
  static inline std::vector<My*> poolMyC;
  // The floors that hold a flame sorcerer who knows hellfire, and a transformed princess knight.
  static inline FloorSet myFloor_炎の魔道士_獄炎強化済み;
  static inline FloorSet myFloor_変身プリセンスナイト;
  // The soldier kinds that are unlocked and deployed ("syutugeki").
  static inline int SolSyutugekiOffTimes = 0;

  static inline float item42Wapu = 0;          // the chance to warp up after killing a boss
  static inline float item60MazinnoKamen = 0;  // the speed that a demon ("mazin") gains with a kill
  static inline double item61MazinnoTi = 0;    // the share of a fresh enemy's hit points that a demon takes
  static inline double Item67SenkouNoOrb = 0;  // the cap of the speed bonus, in percent

  MainGame* mainC = nullptr;
  ListSoldierContentMane* listSoldierContentManeC = nullptr;
  Prefab<My> PMyC;

  // The chances that a tap brings a berserker or a demon.
  float berserkerKakuritu = 0;
  float mazinKakuritu = 0;
  float item6KaitanSpeed = 1;        // on the stairs
  double item7BaersakaNouryoku = 1;  // the strength of berserkers and demons
  int item41MazinMukouDame = 0;      // counter hits that a demon ignores
  float item43WapuMazin = 0;         // a demon's extra chance to warp
  float item45MazinSpeed = 0;        // its extra speed
  float item52allAttackMazin = 0;    // its chance to sweep a floor

  int heroTimes = 0;    // live heroes and berserkers
  int mazinTimes = 0;   // demons summoned in this run; it never falls
  int dowahuTimes = 0;  // live fairies
  int soldierTimes = 0;
  std::array<int, kSoldierKinds> soldierTimesAry{};

  bool isOnPlayerSkill_新妖精LV1 = false;
  bool isOnPlayerSkill_新妖精LV2 = false;

  void gameStart();
  void gameReset();
  void UPD();
  // The unit pass: counts the units on each floor and finds the floors with an aura.
  void ManaCollider2();

  // A free unit among the first `max` slots, or null.
  My* GetPoolMyUnitObj(int max);
  // Null, or nothing, when the floor or a limit does not allow it.
  My* CreateSoldier(int id);
  void CreateHero(Vec2 mPos);
  void CreateHero_Dowahu_LV1(Vec2 mPos);
  void CreateHero_Dowahu_LV2(Vec2 mPos);
  // A soldier that a skill revives or copies, `plusY` above the floor.
  My* CreateSoldier_SolSkill(int id, int floor, float x, float plusY, const BigDoubleQOR& hp, const BigDoubleQOR& atk);
  My* CreateSoldier_SolSkill(int id, int floor, float x, float plusY, const BigDoubleQOR& hp, const BigDoubleQOR& atk,
                             Color baseColor, float multipleBaseSize);
  // Brings a free unit to life and counts it.
  void CommonReInitAndTimesUpd(int id, My& c, int floor, Vec2 pos, CreateReason createReason);
  // The same for any kind but a soldier, which needs its id.
  void CommonReInitAndTimesUpd(My::UnitType unitType, My& c, int floor, Vec2 pos, CreateReason createReason);
  // A unit of that id has left.
  void DeleteUnit(int id);
  // "Mukou", invalid: no hero may be summoned on that floor now. Warns the player where that helps.
  bool IsMukouCreateHero(int floor);

  void SaveHeroSoldierUnitPos();
  My* CreateSoldier_SaveLoad(const MyUnitData& myUnit);
  void CreateHero_SaveLoad(const MyUnitData& myUnit);

  // The player skills: doping, warp, and the ultimate summon (more heroes, and one every `interval` while held).
  void skillDopingOn(float addTimeFactor, float speedFactor);
  void skillDopingOff();
  void skillWapuOnFunc(float chance);
  void skillWapuOffFunc() { skillWapu = false; }
  void skillHeroMutekiOnFunc(int extraHeroes, float interval);
  void skillHeroMutekiOffFunc() { skillHeroMutekiOn = false; }

  // The fairy summons. Those of level 2 are limited in each run, to 最大妖精Lv2Count.
  void RunDowahuLV1();
  void RunDowahuLV2();
  bool IsDowahuLV1() const { return isOnPlayerSkill_新妖精LV1; }
  bool IsDowahuLV2() const { return isOnPlayerSkill_新妖精LV2; }
  static bool IsUseOkDowahuLV2();
  static int 最大妖精Lv2Count();

  static dataMyPrame& getLvMyHeroParame();
  static dataMyPrame& GetSolParame(int id);
  void updateItem();
  // Heroes read their values when they are summoned, so there is nothing to pass on.
  void UpdateHeroPrameStat() {}
  void UpdateSolPrameStat(int id);
  void setBerserkerKakuritu(float t) { berserkerKakuritu = t; }
  // 2 when demons can appear, 1 when only berserkers can, else 0.
  int getHeroBsakaMazinNum() const;

  // How many heroes may stand at once (出現可能数): the hero skill's share, the total, and showing it.
  void Set勇者スキルの勇者出現可能数(int t);
  int Get合計Hero出現可能数() const;
  void ReSetUiHero出現可能数();

  // "Kirikae", switch: deploys a soldier kind or holds it back.
  static void KirikaeStopSol(int id);
  // True while the kind is deployed, whatever the name suggests.
  static bool IsStopSol(int id);
  static int GetSolSyutugekiOffTimes() { return SolSyutugekiOffTimes; }

  // The front (先頭) soldier of the whole tower.
  static My* Get先頭兵士Unit();
  // The live soldiers of a floor. The list is shared and lasts until the next call.
  static const std::vector<My*>& Get最上階兵士UnitList(int floorIndex);
  // The unit of a floor that is nearest to its stairs, of one kind if given.
  static My* Get先頭Unit(int floorIndex, std::optional<int> soldierID = std::nullopt);
  // Heals the units of those floors.
  static void Act指定階層のUnitを回復する(const FloorSet& floorIndexs, double wariai);

  // The first enemy that can be attacked on floor number `floorNum`, or on a random floor; never `zyogaiEne`.
  static Enemy* Get階段登った直後の攻撃可能なEnemy(int floorNum, const Enemy* zyogaiEne = nullptr);
  static Enemy* Get階段登った直後の攻撃可能なEnemy(const Enemy* zyogaiEne = nullptr);
  static Enemy* GetEnemy(int floorIndex, int enemyOrderIndex);
  static std::span<const Ref<Enemy>> GetEnemys(int floorIndex);

 private:
  struct FairyClock {
    float elapsed = 0;
    float sinceLast = 0;
  };

  void awake() override;
  void onDestroy() override;
  void fixedUpdate() override;

  void count(int id, int change);
  void showBestFloor();
  void showSoldierCount();
  void restoreUnits();
  My* restore(const MyUnitData& myUnit, int slots);

  void spawnSoldiers(float dt);
  void spawnDelayedSoldiers(float dt);
  void summonWhileHeld(float dt);
  void summonFairies(float dt);
  Vec2 warpIn(int floor);
  float placeHero(int floor, float y);
  void createFairy(int id, int floor, Vec2 pos, int slots);
  // A unit from the pool, alive, counted and doped; null when the first `slots` are all in use.
  My* summon(int id, int floor, Vec2 pos, CreateReason createReason, int slots);

  void fireTimedSkills();

  static inline std::vector<My*> _最上階UnitList;
  // The kinds whose second soldier is about to follow.
  static inline std::vector<int> delayMakeHeisi;

  GameObject* myObjLayer = nullptr;
  static constexpr float kStartDelay = 0.26f;  // seconds from the start of a battle until the saved units come back
  float startDelay = kStartDelay;
  // The stored units have come back in this run. The record keeps them until the next store, so that a quit before
  // that, which may skip the store, does not lose them.
  bool unitsRestored_ = false;
  int tempBestFloor = 0;

  int 勇者スキルの勇者出現可能数 = 0;
  int item33DouziSyoukan = 0;             // more heroes at once
  float item51BlackDopeing = 0;           // the chance that a kind keeps part of its spawn timer
  double item53YuusyanoTe = 0;            // the chance that a hero appears beside an enemy
  double item59RYousangataGeiborugu = 0;  // the chance of a second soldier

  // The spawn timer and the spawn interval of each soldier kind.
  std::array<float, kSoldierKinds> timeMy{};
  std::array<float, kSoldierKinds> myTimeMax{};
  float addMaxLimitTime = 0;  // seconds since the last spawn tick
  float addTime = 0;          // the same, sped up by doping
  float delayMakeTimer = -1;

  bool skillDoping = false;
  float skillDopingAddTimeBairitu = 1;
  float skillDopingSpeedBairitu = 1;
  bool skillWapu = false;
  float skillWapuKakuritu = 0;
  bool skillHeroMutekiOn = false;
  int skillHeroMutekiZoukaDouzisyoukansu = 0;
  float skillHeroMutekiItibyouSyoukansu = 0;
  float skillHeroMutekiItibyouSyoukansuTime = 0;
  FairyClock fairyClock1_;
  FairyClock fairyClock2_;

  // "The enemy last hit by a field attack": of the ancient meteor, of fireball and meteor, and of lightning; and the
  // last floors of the dragon burst and of the silver knight's fate.
  Ref<Enemy> 最後に攻撃した全体攻撃の敵0;
  Ref<Enemy> 最後に攻撃した全体攻撃の敵1;
  Ref<Enemy> 最後に攻撃した全体攻撃の敵3;
  int 最後に攻撃した全体攻撃の敵2aFloorIndex = 0;
  int 最後に攻撃した全体攻撃の敵2bFloorIndex = 0;
};

}  // namespace quarvel
