#pragma once

#include "battle/damage_meter.h"
#include "engine/scene/component.h"
#include "foundation/numbers/big_number.h"

namespace quarvel {

class SpriteRenderer;

// One enemy in one slot of a floor. It grows in, bounces when hit, regenerates, and shrinks away when it dies. Its
// floor hears of the death at once; its rewards are paid when the animation has ended. It is enabled only while it has
// something to animate or units stand on its floor. Its object is then reused, but a Ref never outlives one enemy.
class Enemy : public Component {
 public:
  enum class DeadType {
    None,
    Myのダメージで死亡,  // killed by units or skills
    封印,                // removed by a seal
  };

  // What the enemy manager decides about a new enemy.
  struct Spawn {
    int floorIndex = 0;
    int orderIndex = 0;
    bool isFloorBoss = false;
    BigDoubleQOR hp;
    BigDoubleQOR atk;
    bool isTakarabakoMonster = false;
    int getItemTimes = 0;
    int getGoldItemTimes = 0;
    float growSpeed = 1;
  };

  SpriteRenderer* spriteRenderer = nullptr;  // on a child object, which bounces
  GameObject* gaugeBack = nullptr;
  GameObject* gauge = nullptr;

  bool isStartAnime = false;  // still growing in
  bool isDead = false;
  bool isFloorBoss = false;
  bool isTakarabakoMonster = false;  // a treasure-chest monster, worth ten times the coins
  DeadType deadType = DeadType::None;
  int currentFloorIndex = 0;
  int enemyOrderIndex = 0;
  int getItemTimes = 0;  // red chests that it carries
  int getGoldItemTimes = 0;
  float currentFloorY = 0;
  float h = 0;  // the height of its picture
  // The middle and the half-width of the stretch in which units can hit it.
  float tempAttackX = 0;
  float tempAttackW05 = 0;
  BigDoubleQOR hp;
  BigDoubleQOR hpm;  // at full health
  BigDoubleQOR atk;

  void ReInit(const Spawn& spawn);

  // "Is taking damage": it exists, has grown in and is not dead.
  static bool Isダメージ受付中(const Enemy* e) { return e && !e->isDead && !e->isStartAnime; }
  // Every hit in the game passes through here. True when it killed.
  bool ActDamage(const BigDoubleQOR& damage, DamageAveMana::DamageType damageType);

  bool GetAttackArea(float localX, float plusW = 1) const;
  // The x at which a unit stops to attack.
  float Get攻撃可能なX座標() const;
  int GetEnemyId() const { return enemyOrderIndex + 10 * currentFloorIndex; }
  int GetHashCode() const { return hash; }
  float GetHPWariai() const { return static_cast<float>(BigDoubleQOR::GetWariai(hp, hpm)); }

  SpriteRenderer* sr() const { return spriteRenderer; }
  bool IsSpriteRendererEnabled() const { return !isDisableSpriteRenderer_OutScreen; }
  bool IsOutScreen() const;

  // The enemy pass switches the per-frame work; an enemy that is still moving stays on.
  void setEnebleTrue() { setEnabled(true); }
  void setEnebleFlase();

  // "Kaihuku" is recovery: a tenth of the hit points every 3 s. Also blinks the gold tint.
  void kaihukuTimeFunc(float deltaTime);
  // "Ougonka", turning to gold: the tint of the gold rain.
  void skillOugonkaOn();
  void skillOugonkaOff();

  // "Start the deletion animation for a seal": it dies without a reward.
  void 封印のため削除アニメーション開始();
  // Gone at once, with neither animation nor reward.
  void discard();
  void DeleteUnit();

 private:
  void update() override;
  void fixedUpdate() override;

  void beginLife();
  void placeGauge(float width);
  void showHit(const BigDoubleQOR& damage);
  void showRewards();
  void startDying(DeadType type);
  void growIn(float elapsed);
  void shrink(float elapsed);
  void SetDisableSpriteRenderer();

  static inline int StaticHashIndex = 0;

  int hash = 0;
  bool isDisableSpriteRenderer_OutScreen = false;
  bool skillOugonka = false;
  bool skillOugonkaMode = false;
  float skillOugonkaTime = 0;
  float isDamageFrame = 0;  // seconds of red flash left
  float kaihukuTime = 0;
  float statAnimeTime = 0;
  float statAnimeBaisoku = 1;  // speed of the grow-in
  float bounceSpeed_ = 0;
  float jmpTime = 0;
  float updateTime = 0;
};

}  // namespace quarvel
