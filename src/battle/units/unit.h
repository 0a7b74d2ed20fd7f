#pragma once

#include <memory>
#include <optional>

#include "battle/floors/floor_info.h"
#include "battle/sprites/unit_sprites.h"
#include "engine/math.h"
#include "engine/scene/component.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class Data_MakensiHikarinoKen;
class Enemy;
class SpriteRenderer;
struct dataMyPrame;

enum class CreateReason {
  通常作成,                // in the ordinary way
  ゲーム起動時の復元作成,  // restored at launch
  兵士スキルの蘇生,        // made by a soldier skill
};

// One summoned fighter ("my" side). It walks along its floor into the enemies, trades blows (unit_combat.cpp) and
// climbs the stairs (unit_motion.cpp). Units are pooled: the unit manager drives them and gives each many lives, which
// the hash code tells apart.
class My : public Component {
 public:
  enum class UnitType {
    勇者,          // hero
    兵士,          // soldier
    妖精LV1,       // fairy
    妖精LV2,       // great fairy
    バーサーカー,  // berserker
    魔神,          // demon
  };

  enum class AttackType {
    通常攻撃,                    // a plain hit
    スキル攻撃_侍_つばめがえし,  // the samurai's swallow cut
    スキル攻撃_白銀の騎士_神速,  // the silver knight's godspeed
  };

  enum class Anime { Walking, Climbing, KnockedBack, Dying };

  // The height of a figure.
  static constexpr float h = 32;

  My();
  ~My() override;

  SpriteRenderer* spriteRenderer = nullptr;

  bool isOn = false;  // the pool slot is in use
  bool isDead = false;
  bool isKaidan = false;  // on the stairs
  bool jumpON = false;
  bool isDisableSpriteRenderer_Skill = false;  // hidden by a skill's dash...
  bool isSkillWarping_SolSkillFlag = false;    // ...which also suspends walking
  bool isSosei_SolSkillFlag = false;           // a skill has already revived ("sosei") or replaced it
  // Transformed (変身): the black knight's shadow power, the princess knight's true form, the demon fighter's war god.
  bool is変身_黒騎士影の力 = false;
  bool is変身_姫騎士真の姿 = false;
  bool is変身_魔闘士戦神 = false;

  int myID = 0;  // a SoldierID, or a negative HeroID
  int muki = 1;  // the way it faces: 1 right, -1 left
  int life = 1;
  int attackCount = 0;
  int currentFloorIndex = 0;
  float currentFloorY = 0;
  float currentSpeed = 0;  // world units a second
  float tempSpeed = 0;     // before doping and the limits
  float baseSize = 1;
  Color baseColor;
  Anime animeMode = Anime::Walking;
  AttackType nextAttackType = AttackType::通常攻撃;
  const UnitFrames* heroGra = nullptr;
  std::unique_ptr<Data_MakensiHikarinoKen> _Data_MakensiHikarinoKen;  // a magic swordsman's light swords

  BigDoubleQOR hp;
  BigDoubleQOR hpMax;
  BigDoubleQOR atk;
  int mutekidame = 0;                 // counter hits that it still ignores
  float allAttackKakuritu = 0;        // the chance ("kakuritu") that a hit sweeps the whole floor
  float itemWarpOnEnemyKakuritu = 0;  // the chance to warp up after killing a boss

  // Begins a life. `param` is the soldier kind's, and the hero's for every other kind.
  void ReInit(Vec2 pos, int floorIndex, const dataMyPrame& param, UnitType unitType, CreateReason createReason);
  // Ends a life and lowers the manager's counts. Does nothing to a free unit.
  void DeleteUnit();
  // Ends a life without touching the counts.
  void GameReset();

  void UPD(float dtime);
  void FUPD();

  // One hit, and the enemy's answer to it.
  void ActAttack(Enemy& enemy);
  void ActDamage(const BigDoubleQOR& damage, Enemy& enemy);
  void ActDamage_EnemyDead(const BigDoubleQOR& damage, Enemy& enemy);
  // Heals that share ("wariai") of the full hit points.
  void Kaihuku(double wariai);

  void SetSpeed();
  void SetJump(float x, float y, float time);
  void SetAnimeLeft() { animeMode = Anime::Walking; }
  void SetAnimeUp() { animeMode = Anime::Climbing; }
  void SetAnimeBack() { animeMode = Anime::KnockedBack; }
  void SetAnimeDead() { animeMode = Anime::Dying; }
  // Warps to the next floor, beside its first enemy.
  void ActWarpOnEnemy();
  // "Has slipped through to where it may not go": removes such a unit and says so.
  bool Is進行不可突き抜けている();

  void skillDopingOn(float speedFactor);
  void skillDopingOff();
  void ColorAndSizeReInit(Color color, float multipleBaseSize);

  // Targets on its floor; there are none from the stairs or on a sealed floor. The first that can be attacked...
  Enemy* Get階段登った直後の攻撃可能なEnemy() const;
  // ...all of them, followed by nulls...
  std::array<Enemy*, FloorInfo::kMaxEnemies> Get階段登った直後の攻撃可能なEnemy配列() const;
  // ...and the first that lies ahead.
  Enemy* Get次攻撃予定の敵() const;
  // The distance left to the stairs.
  float Get階段への近さ() const;

  int GetHashCode() const { return hash; }
  float GetHPWariai() const { return static_cast<float>(BigDoubleQOR::GetWariai(hp, hpMax)); }
  int currentFloorNum() const { return currentFloorIndex + 1; }
  bool isAlive() const { return isOn && !isDead; }
  // On a sealed floor.
  bool isNotActiveFloor() const;

  SpriteRenderer* sr() const { return spriteRenderer; }
  bool IsSpriteRendererEnabled() const { return isShown_; }
  bool IsOutScreen() const;
  // Shows the unit unless it is off screen or hidden by a skill.
  void SetDisableSpriteRenderer();

 private:
  struct Blow;

  void takeKindValues(const dataMyPrame& param, UnitType unitType);
  void resetMotion();
  // What soldier skills (兵士スキル) add to the start of a life, to each update and to its end.
  void ReInit兵士スキル(CreateReason createReason);
  void Upd兵士スキル(float delate);
  void DeleteUnit兵士スキル();
  // The strikes on appearing and at the end of the stairs. True when a skill answered, even with no target.
  bool SkillHatudouTimingu_出現時と階段終了時();

  void sweepFloor();
  BigDoubleQOR plainDamage(const Enemy& enemy) const;
  std::optional<Blow> skillBlow(Enemy& enemy);
  void takeCounterHit(const BigDoubleQOR& damage, Enemy& enemy, Vec2 textOffset);
  void ActMyStartDead(Enemy& enemy);

  void lieDying();
  void tryRevival();
  void climb();
  void walk(float step);
  void moveSideways(float dx);
  void StartKaidan();
  void EndKaidan_SettingKaidan();
  void enterFloor(int floorIndex);
  void tryReplacement();
  // The skill's effect takes the unit's place.
  void handOverTo(void (*skill)(My&));
  void resumeWalking();
  void applyScale();
  void UpdJump();
  void UpdAnime(float delate);
  void UpdDeadAnime(float delate);
  void UpdPlayerSkillDoping(float delate);
  void UpdCheckStopBug(float delate);

  static inline int StaticHashIndex = 0;

  // A unit works in bursts: `updateTime` gathers until it passes the interval that its speed and visibility allow.
  float updateTime = 0;
  bool isShown_ = true;
  bool isDisableSpriteRenderer_OutScreen = false;

  int hash = 0;
  float nextFloorY = 0;
  float tempSpeedMax_魔神用変数 = 0;  // the demon speeds up to this with every kill
  std::optional<float> speedUpWithEnemy;

  float vecDY = 0;
  float airTime = 0;
  Vec2 jumpTempV2{0};  // where the jump began
  float jumpW = 0;
  float jumpBestH = 0;
  float jumpTimeM = 0;     // its length in seconds
  double jumpingTime = 0;  // its start on the battle clock

  bool skillDoping = false;
  bool skillDopingMode = false;
  float skillDopingSpeedBairitu = 1;
  float skillDopingTime = 0;

  float animeTime = 0;
  int tempAnimeGra = -1;  // the frame shown
  float deadTime = 0;
  float deadColorUpdTime = 0;

  // Where it stood at the last check for a unit that is stuck.
  Vec2 parentPos{0};
  float parentPosCheckTime = 0;
};

}  // namespace quarvel
