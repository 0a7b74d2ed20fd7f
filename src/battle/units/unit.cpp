/*
 * Begins and ends the lives of pooled units, and finds the enemies that a unit can reach from
 * where it stands. ReInit overwrites what the slot's last life left behind: first the values of
 * the kind, then the motion state, then the soldier skills, which may multiply those values. A
 * life ends through DeleteUnit, which also lowers the manager's counts, or through GameReset,
 * which leaves them alone. Either way the object stays in the pool, switched off, until its next
 * ReInit.
 */
#include "battle/units/unit.h"

#include "battle/camera/game_camera.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/units/unit_manager.h"
#include "battle/units/unit_tools.h"
#include "engine/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ids.h"
#include "foundation/scene/scene_tools.h"
#include "skills/effects/light_swords.h"
#include "skills/skill_table.h"
#include "skills/soldier_skills.h"

namespace quarvel {
namespace {

using Skills = SoldierSkillMana;

// Fairies are fast from the start, and gain less than others from a faster hero.
float fairySpeed(float heroSpeed) {
  // Each bend meets the line at its own threshold (400, 500 and 580 map to themselves), so the
  // speed never jumps. A hero speed of 100 gives 250, then 310, then 329; a hero speed of 500
  // gives 590, which is cut to 585.
  float speed = std::max(0.85f * heroSpeed + 165, heroSpeed + 25);
  if (speed < 400) speed = 0.6f * speed + 160;
  if (speed < 500) speed = 0.9f * speed + 50;
  return speed > 580 ? 0.5f * speed + 290 : speed;
}

float greatFairySpeed(float heroSpeed) {
  // Built like fairySpeed, with fixed points at 450, 550 and 600. A hero speed of 100 gives 333,
  // then 391.5, then 423.2.
  float speed = std::max(0.68f * heroSpeed + 265, heroSpeed + 50);
  if (speed < 450) speed = 0.5f * speed + 225;
  if (speed < 550) speed = 0.8f * speed + 110;
  return speed > 600 ? 0.5f * speed + 300 : speed;
}

bool knowsLightSwords(int id) {
  return id == SoldierID::i16魔剣士 &&
         SolSkillDataMana::GetSolSkillData(id, SolSkillName::光の剣＿＿＿＿)->GetCurrentSkillLV() > 0;
}

}  // namespace

My::My() = default;
My::~My() = default;

void My::ReInit(Vec2 pos, int floorIndex, const dataMyPrame& param, UnitType unitType, CreateReason createReason) {
  object().setActive(true);
  isOn = true;
  hash = StaticHashIndex;
  // Every life takes a new number, so a hash kept from an earlier life no longer matches this
  // object. The sum is unsigned because a signed one would be undefined past the largest int.
  StaticHashIndex = static_cast<int>(static_cast<unsigned>(StaticHashIndex) + 1);
  object().setLocalPosition(pos);
  enterFloor(floorIndex);

  myID = MyTool::GetID(param, unitType);
  heroGra = &MyTool::GetHeroGra(myID, unitType, *MainGame::inst->heroGraMane);
  spriteRenderer->setSprite(heroGra->front());
  life = 1 + Skills::Is兵士スキル_プリンセスナイト_天使の加護_GetVal(*this);
  isSkillWarping_SolSkillFlag = isSosei_SolSkillFlag = false;
  nextAttackType = AttackType::通常攻撃;
  attackCount = 0;

  // Has to come before the next three lines, as it assigns the speed, colour and size that they
  // use.
  takeKindValues(param, unitType);
  tempSpeed *= DamageAveMana::SpeedBounusVal;
  spriteRenderer->color = baseColor;
  applyScale();
  resetMotion();

  // Skills may raise hp, so hpMax is taken afterwards. A black knight with 100 who gets the shadow
  // power has 300 of 300.
  ReInit兵士スキル(createReason);
  hpMax = hp;
  SetSpeed();
  // This check may already have given the unit back to the pool, so nothing more may be done with
  // it.
  if (Is進行不可突き抜けている()) return;
  EnemyFloorManager::Unitが階層踏んだ時に実行(floorIndex);
  SkillHatudouTimingu_出現時と階段終了時();
}

void My::takeKindValues(const dataMyPrame& param, UnitType unitType) {
  const MyManager& items = *MyManager::inst;
  const double might = items.item7BaersakaNouryoku;
  const float speed = param.speed * 1.34f + 5;
  hp = param.hp;
  atk = param.atk;
  // The size is set afresh because ColorAndSizeReInit multiplies it. Likewise the zeros below keep
  // a slot that was a demon from passing its gifts on to the next unit.
  baseSize = 1;
  baseColor = QORColor::c1111;
  allAttackKakuritu = 0;
  mutekidame = 0;
  itemWarpOnEnemyKakuritu = MyManager::item42Wapu;

  switch (unitType) {
    case UnitType::勇者:
    case UnitType::兵士:
      tempSpeed = speed;
      baseSize = Random::range(0.98f, 1.0f);
      break;
    case UnitType::妖精LV1:
      tempSpeed = fairySpeed(speed);
      break;
    case UnitType::妖精LV2:
      tempSpeed = greatFairySpeed(speed);
      break;
    case UnitType::バーサーカー:
      hp.kakeru(might * 3);
      atk.kakeru(might * 5);
      tempSpeed = 1.35f * speed + 5;
      baseSize = 1.45f;
      baseColor = QORColor::c1045045;
      break;
    case UnitType::魔神:
      // The item strengthens only the first term. With might 1 the demon has 18 + 14 = 32 times
      // the hero's hit points, and with 1.5 it has 27 + 14 = 41 times.
      hp.kakeru(might * 18).plu(param.hp.getKakeru(14));
      atk.kakeru(might * 10).plu(param.atk.getKakeru(5));
      tempSpeedMax_魔神用変数 = speed + items.item45MazinSpeed;
      // Before the item's bonus the demon starts between 70 and 110.5: a speed of 139 gives 74.8,
      // and anything above 190 counts as 190 here.
      tempSpeed = std::max((std::min(speed, 190.0f) - 25) * 0.7f - 5, 70.0f) + items.item45MazinSpeed;
      baseSize = 2.1f;
      mutekidame = items.item41MazinMukouDame;
      allAttackKakuritu = items.item52allAttackMazin;
      itemWarpOnEnemyKakuritu += items.item43WapuMazin;
      break;
  }
}

void My::resetMotion() {
  isDead = isKaidan = jumpON = false;
  airTime = vecDY = updateTime = 0;
  deadTime = deadColorUpdTime = 0;
  skillDoping = false;
  skillDopingSpeedBairitu = 1;
  SetAnimeLeft();
  animeTime = 0;
  tempAnimeGra = -1;
  parentPos = Vec2(0);
  parentPosCheckTime = 0;
  isDisableSpriteRenderer_Skill = false;
  // Reads the position, which ReInit has set by now. The call below combines this flag with the
  // skill's, so both must be up to date first.
  isDisableSpriteRenderer_OutScreen = IsOutScreen();
  SetDisableSpriteRenderer();
}

void My::ReInit兵士スキル(CreateReason createReason) {
  if (knowsLightSwords(myID)) _Data_MakensiHikarinoKen = std::make_unique<Data_MakensiHikarinoKen>();
  if (life > 1) Skills::EffectAct_プリンセスナイト_天使の加護(*this);

  is変身_黒騎士影の力 = is変身_姫騎士真の姿 = is変身_魔闘士戦神 = false;
  // At most one of these four happens in a life, and the first that applies wins.
  if (Skills::Is兵士スキル_テイマー_召喚(*this, createReason)) {
    Skills::EffectAct_テイマー_召喚(*this);
  } else if (Skills::Is兵士スキル_黒騎士_影の力(*this)) {
    is変身_黒騎士影の力 = true;
    hp.kakeru(3);
    atk.kakeru(3);
    Skills::EffectAct_黒騎士_影の力(*this);
  } else if (Skills::Is兵士スキル_プリンセスナイト_真の姿(*this)) {
    is変身_姫騎士真の姿 = true;
    Skills::EffectAct_プリンセスナイト_真の姿(*this);
  } else if (Skills::Is兵士スキル_魔闘士_戦神(*this)) {
    is変身_魔闘士戦神 = true;
    atk.kakeru(5);
    Skills::EffectAct_魔闘士_戦神(*this);
  }
  speedUpWithEnemy = Skills::Is兵士スキル_汎用_突撃_GetVal(*this);
}

void My::Upd兵士スキル(float delate) {
  if (_Data_MakensiHikarinoKen) _Data_MakensiHikarinoKen->UPD(*this, delate);
}

void My::DeleteUnit兵士スキル() {
  _Data_MakensiHikarinoKen.reset();
  speedUpWithEnemy.reset();
}

void My::DeleteUnit() {
  // Keeps a second call from lowering the counts twice for one life.
  if (!isOn) return;
  isDead = true;
  MyManager::inst->DeleteUnit(myID);
  GameReset();
}

void My::GameReset() {
  DeleteUnit兵士スキル();
  isOn = false;
  object().setActive(false);
}

void My::Kaihuku(double wariai) {
  // Healing stops at the maximum: 90 of 100 with a share of 0.25 would be 115 and becomes 100.
  if (hp == hpMax) return;
  hp.plu(hpMax.getKakeru(wariai));
  if (hp > hpMax) hp = hpMax;
}

void My::ColorAndSizeReInit(Color color, float multipleBaseSize) {
  spriteRenderer->color = baseColor = color;
  baseSize *= multipleBaseSize;
  applyScale();
}

// The pictures face left.
void My::applyScale() { object().setLocalScale({baseSize * static_cast<float>(-muki), baseSize}); }

Enemy* My::Get階段登った直後の攻撃可能なEnemy() const { return Get階段登った直後の攻撃可能なEnemy配列().front(); }

std::array<Enemy*, FloorInfo::kMaxEnemies> My::Get階段登った直後の攻撃可能なEnemy配列() const {
  // Starts as all nulls. The targets are packed to the front in slot order, so front() is null
  // exactly when there are none.
  std::array<Enemy*, FloorInfo::kMaxEnemies> targets{};
  if (isKaidan || isNotActiveFloor()) return targets;
  auto next = targets.begin();
  for (const Ref<Enemy>& enemy : FloorMana::FloorInfos[currentFloorIndex].enemyObjC) {
    if (Enemy::Isダメージ受付中(enemy.get())) *next++ = enemy.get();
  }
  return targets;
}

Enemy* My::Get次攻撃予定の敵() const {
  const float x = object().localPosition().x;
  for (Enemy* enemy : Get階段登った直後の攻撃可能なEnemy配列()) {
    // The sign of `muki` turns "to the right" into "ahead": facing left at 50, an enemy at 20
    // gives -30 * -1 = 30. One at the very same x isn't ahead.
    if (enemy && (enemy->Get攻撃可能なX座標() - x) * static_cast<float>(muki) > 0) return enemy;
  }
  return nullptr;
}

// Mirrors x for a unit that faces left, so x = 30 facing right and x = -30 facing left are equally
// far from their stairs.
float My::Get階段への近さ() const { return kStairsX - object().localPosition().x * static_cast<float>(muki); }

bool My::isNotActiveFloor() const { return currentFloorIndex < EnemyFloorManager::ActiveFloorNumMin.GetValue(); }

bool My::IsOutScreen() const { return !GameCamera::Camera10pInWorldY_GameObjs(object().localPosition().y); }

void My::SetDisableSpriteRenderer() {
  const bool shown = !isDisableSpriteRenderer_OutScreen && !isDisableSpriteRenderer_Skill;
  // Touches the renderer only on a change. isShown_ mirrors its state, so the renderer should be
  // switched only through here.
  if (std::exchange(isShown_, shown) != shown) spriteRenderer->setEnabled(shown);
}

}  // namespace quarvel
