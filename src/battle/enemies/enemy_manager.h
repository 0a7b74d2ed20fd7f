#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/enemies/enemy.h"
#include "battle/floors/floor_growth.h"
#include "battle/floors/floor_info.h"
#include "battle/floors/geometry.h"
#include "engine/math.h"
#include "engine/scene/prefab.h"
#include "engine/task.h"
#include "save/guards/secure_int.h"

namespace quarvel {

class DropItemAnim;
class FloorMana;
class MainGame;

// The manager of all enemies. It keeps the range of floors on which the battle takes place, refills their slots
// (spawning.cpp), opens the next floor when a boss falls and pays coins and drops (rewards.cpp), and rolls which bosses
// carry chests in a run (drop_table.cpp).
class EnemyFloorManager : public Component {
 public:
  static constexpr int BigLimit = FloorInfo::BigLimit;
  static constexpr int FloorIndexMax = FloorInfo::kCount;
  // The highest floor in play ("zissou": implemented).
  static constexpr int ZissouFloorIndex = 2498;

  // The battle takes place on the floor indexes from Min (those below are sealed) up to but excluding Max.
  static inline SingleSecureInt ActiveFloorNumMax{0};
  static inline SingleSecureInt ActiveFloorNumMin{0};
  // The number of floors that units have reached, and of those that have fully grown in.
  static inline SingleSecureInt Unit到達FloorNum{0};
  static inline SingleSecureInt ActiveFloorNum_完全に表示された階{0};

  MainGame* mainC = nullptr;
  FloorMana* floorMana = nullptr;
  Prefab<Enemy> PEneC;
  // What a boss shows of its drops: a red chest, a gold chest, a blue soldier-skill crystal.
  Prefab<GameObject> PDropItem;
  Prefab<GameObject> PDropGoldItem;
  Prefab<DropItemAnim> dropItemsolSkillAoiP;
  DataFloor dataFloor;

  // The floor objects by index; null until built.
  std::array<GameObject*, FloorIndexMax> floorA{};

  // Loading: the floor records, and then the parents of enemies and floors.
  Task<> firstInit();
  void firstInit2();
  void gameStart();
  void gameReset();
  void UPD();
  // The enemy pass: wakes the enemies of floors with units and lets the others rest.
  void ManaCollider3();

  static float GetFloorY(int floorIndex) { return kFloorHeight * static_cast<float>(floorIndex); }
  // The same for placing an enemy or a unit there: it also has the floor built.
  float GetFloorY_EnemyOrMySetFloor(int floorIndex);
  // "The highest attackable floor", as a count: a floor that is still growing in is not one.
  static int ActiveFloorNum攻撃可能な最高階層();
  // Where the enemy of slot 0 appears.
  static Vec2 getEnemyFirstPos(int floor);
  // "Run when a unit steps on a floor".
  static void Unitが階層踏んだ時に実行(int floorIndex);
  // Floors up to this count grow in at high speed ("kousoku"), because a unit has warped there.
  void setKousokuActiveFloor(int floorNum) { ActiveFloorNum_高速表示生成 = floorNum; }

  // Seals the floors below index `min`. The seal only moves up, and stays five floors below the best.
  void activeFloorMinOn(int min);
  // The hero skills "monster seal" and "automatic monster seal", which keeps `sa` floors open (none: off).
  void Set勇者スキル通常モンスター封印(int min) { activeFloorMinOn(min); }
  void Set勇者スキル自動モンスター封印(int sa);

  // The gold rain: enemies shine and pay `factor` times the coins.
  void skillOugonkaOnFunc(double factor);
  void skillOugonkaOffFunc();

  void updateItem();
  void updateItem50_whenCrystalCh();
  // The coin factor earned by the standings in the ranking window.
  static double GetRankingBonusCoin();

  void makeEnemy(int floorIndex, int enemyOrderIndex, bool firstMake);
  // Keeps the object of an enemy that is gone for a later one, so that respawns allocate nothing.
  void takeBack(Enemy& enemy);

  // The coins of one enemy. The bonuses are those of items, player skills and soldier skills.
  BigDoubleQOR GetEnemyCoin(int floorIndex, int enemyOrderIndex = 0, bool isTakarabakoMonster = false,
                            bool withBonuses = false) const;
  // An enemy has just been killed; a boss opens the next floor.
  void ActDeadEnemy(int floorIndex, int enemyOrderIndex);
  // A killed enemy's animation has ended: frees its slot and hands out its coins and drops.
  void ActDeleteEnemyFromMyのダメージで死亡(int floorIndex, int enemyOrderIndex, bool spriteROn,
                                            bool isTakarabakoMonster);

  // Gold chests lie on floor 100 and on every 50th above it. Both take and give floor indexes.
  static bool getEnemyDropGoldItem(int floor);
  static int getEnemyDropGoldItemNextFloor(int floor);
  static void setBestDropGetFloor(int t);

  // Rolls the run's drop table into the cloud record.
  static void ReInitEnemyDropItemInfo(bool saveON);
  // Floor index to the number of chests that its boss carries, zeros included.
  static std::map<int, int> GetEnemyDropItem(double item23ParaVal, int resetTimes);
  // The chance of a drop on floor number `f`, after `c100` random drops in this hundred floors.
  static double GetItem23ItemDoropRitu(int f, double item23ItemDoropRitu, int c100);

 private:
  enum class isCreateRunFirstTy {
    起動時,            // just launched
    起動時生成処理中,  // the first fill is running
    生成完了,          // it is done
  };

  // Coins of an enemy that died off screen. They arrive when the flying coins of a visible one would have.
  struct DelayedCoins {
    BigDoubleQOR coins;
    float time = 0;  // seconds left; 0 marks a free slot
  };

  void start() override;

  static void openFloorsUpToBest();
  void reapplySeal();
  void growNextFloor(float dt);

  void sweep();
  Task<> fillForTheFirstTime();
  Enemy& takeEnemyObject();
  void refill(int floorIndex);
  void showDrops(Enemy& enemy, Enemy::Spawn& spawn) const;
  void setStrength(Enemy::Spawn& spawn) const;

  // What the boss of a floor would drop if it fell now.
  static int redChestsOf(int floorIndex);
  static bool carriesGoldChest(int floorIndex);
  static bool carriesCrystal(int floorIndex);
  void giveBossDrops(int floorIndex);
  void payLater(const BigDoubleQOR& coins);
  void payDelayedCoins(float elapsed);

  // The open-floor count for which the opening sound was last played.
  static inline int ActiveFloorNum_階生成音ならした階 = 0;

  GameObject* enemyObjLayer = nullptr;
  std::vector<Enemy*> spares_;
  int ActiveFloorNum_高速表示生成 = 0;
  FloorGrowth growth_;

  int setAutoActiveFloorMin = 0;  // the floors that the automatic seal leaves open
  int setactiveFloorMin = 0;      // the seal last asked for

  float startTime = 0;      // seconds since the game start or the last reset
  float seisanTime = 0.1f;  // seconds since the last sweep ("seisan": production)
  isCreateRunFirstTy isCreateRunFirst = isCreateRunFirstTy::起動時;

  std::array<DelayedCoins, 25> delayCoin;
  float delayCoinUpdateTime = 0;

  bool skillOugonka = false;
  double skillOugonkaBairitu = 1;

  double item5Coin = 1;
  double item18TakarabakoMonsterRitu = 1;  // the chance of a chest monster
  double item19TakarabakoMonsterCoin = 1;
  float item20KaihukuDeley = 1;  // the speed of regeneration
  double item27EnemyHpDown = 1;
  double item28EnemyATKDown = 1;
  double item50TuboCoin = 1;
  double item62_GetBoxRedExtraCoin = 1;
  double item65_先人の書 = 1;  // hit points on floors that are already cleared
  double rankingBunusCoin = 1;
};

}  // namespace quarvel
