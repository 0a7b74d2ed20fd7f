/*
 * Plays the scenes in which units are created, with pictures standing in for them until then.
 * ActEffect() copies what is needed into a UnitSeed, and later frames work from that copy and not
 * from the unit. A revival creates its units in the frame it ends, a duplication drops them one
 * after another, and a portal creates one midway and closes afterwards.
 */
#include "skills/effects/revivals.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "foundation/numbers/easing.h"
#include "save/counters.h"

namespace quarvel {
namespace {

// Of a unit's pictures.
constexpr int kStandingFrame = 0;
constexpr int kFlungFrame = 6;
constexpr int kFallenFrame = 9;

constexpr float kPictureAlpha = 0.9f;
constexpr float kGlowAlpha = 0.5f;

struct Revival {
  double hpShare;
  double atkShare;
  Color tint;
  float size;
};

// By SoseiType.
constexpr Revival kRevivals[] = {
    {0.9, 1, Color::white(), 1},
    {0.3, 0.3, {0.5f, 0.9f, 0.4f}, 0.8f},
    {0.25, 2, {0.8f, 0.4f, 0.4f}, 1.1f},
};
constexpr float kRevivalTime = 2.5f;
constexpr float kFallenScale = 0.9f;

const Revival& specOf(SolSkill_Sosei::SoseiType type) { return kRevivals[static_cast<int>(type)]; }

// Homunculi stand in a file, each a little behind and above the last.
Vec2 placeInFile(int index, int floor) { return Vec2(-10 * walkDirection(floor), 5) * static_cast<float>(index); }

constexpr double kCopyShare = 0.1;
constexpr Color kCopyTint = Color::grey(0.4f);
constexpr float kCopySize = 0.8f;
constexpr float kFirstCopyTime = 1.52f;
constexpr float kCopyInterval = 0.12f;
constexpr float kShrinkTime = 0.2f;
constexpr float kDuplicationTimeLimit = 4.5f;

// The unit is created at `createAt`, and the portal lasts until `time1Max`, so it is still open
// when the unit appears.
struct Portal {
  float createAt;  // seconds
  float time1Max;
  float effectScale;
  int order;
};

// By End.
constexpr Portal kPortals[] = {{1.5f, 1.9f, 30, 51}, {0.7f, 1.1f, 26, 9}};
// A portal closes over this last share of its time.
constexpr float kClosingShare = 0.18f;

const Portal& specOf(SolSkill_ZensenOkuri::End end) { return kPortals[static_cast<int>(end)]; }

// Puts an effect in a unit's place, facing its way. The pictures face left.
void standIn(GameObject& effect, const UnitSeed& seed, const My& unit) {
  effect.setLocalPosition(seed.position());
  effect.setLocalScale({static_cast<float>(-unit.muki), 1});
}

}  // namespace

// The hp share is taken of the highest hp, not of the current: a unit at 10 of 1000 with a share
// of 0.3 gives 300.
UnitSeed UnitSeed::of(const My& unit, double hpShare, double atkShare) {
  return {unit.myID,
          unit.currentFloorIndex,
          unit.object().localPosition().x,
          unit.hpMax.getKakeru(hpShare),
          unit.atk.getKakeru(atkShare),
          unit.baseSize};
}

Vec2 UnitSeed::position() const { return {x, EnemyFloorManager::GetFloorY(floor)}; }

void UnitSeed::create(float plusY) const { MyManager::inst->CreateSoldier_SolSkill(id, floor, x, plusY, hp, atk); }

void UnitSeed::create(Vec2 offset, Color tint, float size) const {
  MyManager::inst->CreateSoldier_SolSkill(id, floor, x + offset.x, offset.y, hp, atk, tint, size);
}

void Figure::show(const Sprite* sprite, Color tint, float scale) const {
  picture->setSprite(sprite);
  glow->setSprite(sprite);
  picture->color = tint.withAlpha(kPictureAlpha);
  glow->color = tint.withAlpha(kGlowAlpha);
  object().setLocalPosition({0, 0});
  object().setLocalScale(scale);
}

// Keeps a tenth at the least: a share of 1 gives the picture 0.91 and the glow 0.55, a share of 0
// gives both 0.1.
void Figure::fade(float share) const {
  picture->color.a = share * 0.9f * kPictureAlpha + 0.1f;
  glow->color.a = share * 0.9f * kGlowAlpha + 0.1f;
}

void SolSkill_Sosei::ActEffect(const My& unit, SoseiType type) {
  const Revival& spec = specOf(type);
  soseiType = type;
  seed_ = UnitSeed::of(unit, spec.hpShare, spec.atkShare);
  time = 0;
  // Sets the scale that the placing of the previews reads below, so it comes first.
  standIn(object(), seed_, unit);
  fallen.show((*unit.heroGra)[kFallenFrame], Color::white(), kFallenScale * seed_.myBaseSize);
  for (int i = 0; i < std::ssize(previews); ++i) {
    previews[i].show((*unit.heroGra)[kStandingFrame], spec.tint, 0);
    // Undoes the mirroring, so that each figure grows where its unit will stand.
    previews[i].object().setLocalPosition(placeInFile(i, seed_.floor) * object().localScale());
  }
  StartObj();
}

void SolSkill_Sosei::update() {
  time += Time::deltaTime();
  const float progress = time / kRevivalTime;
  if (progress > 1) {
    createUnits();
    return ReturnObj();
  }

  fallen.object().setLocalY(30 * QOREase::Evaluate(Ease::OutQuad, time, kRevivalTime));
  if (const float late = (progress - 0.8f) / 0.2f; late >= 0) fallen.fade(1 - 0.5f * late + 0.5f * late * late);

  // Stays 0 until about 2.2 seconds and reaches 1 at 2.45, just before the units are created. By
  // it the fallen figure shrinks while the previews grow.
  const float changed = clamp01((time / (kRevivalTime - 0.05f) - 0.9f) / 0.1f);
  const float nextMultipleBaseSize = soseiType == SoseiType::通常 ? seed_.myBaseSize : specOf(soseiType).size;
  fallen.object().setLocalScale((1 - changed) * kFallenScale * seed_.myBaseSize);
  for (const Figure& preview : previews) {
    preview.object().setLocalScale(QOREase::Evaluate(Ease::OutQuad, changed, 1) * seed_.myBaseSize *
                                   nextMultipleBaseSize);
  }
}

void SolSkill_Sosei::createUnits() const {
  const Revival& spec = specOf(soseiType);
  switch (soseiType) {
    case SoseiType::通常:
      seed_.create(0);
      break;
    case SoseiType::人形生物:
      // With a walk direction of 1 the offsets are (-10, 5), (0, 0) and (-20, 10), the same places
      // where the previews grew.
      for (const int index : {1, 0, 2}) seed_.create(placeInFile(index, seed_.floor), spec.tint, spec.size);
      break;
    case SoseiType::未完成のエリクサー:
      seed_.create({0, 0}, spec.tint, spec.size);
      break;
  }
}

void SolSkill_KinzyuHukusei::ActEffect(const My& unit, int copies) {
  seed_ = UnitSeed::of(unit, kCopyShare, kCopyShare);
  create = 0;
  createMax = copies;
  time = createTime = desroyTime = 0;
  srScale = 1;
  standIn(object(), seed_, unit);
  figure.show((*unit.heroGra)[kStandingFrame], Color::white(), seed_.myBaseSize);
  // show() resets place and scale but not the rotation, which still has the value of the last use.
  figure.object().setRotation(0);
  StartObj();
}

void SolSkill_KinzyuHukusei::update() {
  const float dt = Time::deltaTime();
  time += dt;
  if (time > kDuplicationTimeLimit || (time >= kFirstCopyTime && !dropCopies(dt))) return ReturnObj();

  const float wobble = std::min(time / 0.7f, 1.0f);
  const float gone = clamp01((time - 1.7f) / 0.2f);
  if (gone == 0) srScale = std::max(srScale - 0.35f * dt, 0.75f);
  figure.object().setRotation((3 * std::sin(5 * time) + 6) * wobble * wobble);
  figure.object().setLocalY(33 * QOREase::Evaluate(Ease::OutQuad, time, 2.1f));
  // At 1.8 seconds `gone` is 0.5, and 1 - (0.2 + 0.15) = 0.65 of the size is left; at 1.9 nothing
  // is.
  figure.object().setLocalScale((1 - (0.4f * gone + 0.6f * gone * gone)) * srScale * seed_.myBaseSize);
}

// True while there is still something to do. With no copies left it shrinks the whole effect for
// 0.2 seconds, and with `copies` 0 it starts with that.
bool SolSkill_KinzyuHukusei::dropCopies(float dt) {
  if (create < createMax) {
    createTime += dt;
    if (createTime >= kCopyInterval) {
      createTime = 0;
      seed_.create({0, 5}, kCopyTint, kCopySize);
      ++create;
    }
    return true;
  }
  desroyTime += dt;
  const float left = 1 - desroyTime / kShrinkTime;
  if (left <= 0) return false;
  // copysign() keeps the mirroring that standIn() put into the sign of x.
  object().setLocalScale({std::copysign(left, object().localScale().x), left});
  object().setLocalPosition(seed_.position() + Vec2(0, (1 - left) * 18));
  return true;
}

void SolSkill_ZensenOkuri::ActEffect(const My& unit, End end) {
  type = end;
  seed_ = UnitSeed::of(unit, 1, 1);
  // Replaces the highest hp set by of(), so the unit keeps its wounds.
  seed_.hp = unit.hp;
  time1 = 0;
  isCreate = false;
  effectY = 32;
  if (end == End::Arrival) {
    seed_.floor = DataVIro81Wrapper::bestFloor_bfo0() - 1;
    // Puts it 109 to 133 units from x = 0, on the side it walks away from. It needs the new floor,
    // so that is set first.
    seed_.x = (115 + Random::range(-6.0f, 18.0f)) * static_cast<float>(-walkDirection(seed_.floor));
    effectY = Random::range(38.0f, 44.0f);
  }
  object().setLocalPosition(seed_.position());
  mysr1->setSprite((*unit.heroGra)[end == End::Arrival ? kStandingFrame : kFlungFrame]);
  mysr1->flipX = walkDirection(seed_.floor) > 0;
  mysr1->setEnabled(true);
  portal->sortingOrder = specOf(end).order;
  portal->object().setLocalY(effectY);
  // Sets sizes and heights for time 0, so that those of the last use are not shown.
  pose();
  StartObj();
}

void SolSkill_ZensenOkuri::update() {
  time1 += Time::deltaTime();
  // exchange() runs only once the time has come, and its old value lets the unit be created a
  // single time.
  if (time1 >= specOf(type).createAt && !std::exchange(isCreate, true)) {
    seed_.create(portalFootY());
    mysr1->setEnabled(false);
  }
  if (time1 > specOf(type).time1Max) return ReturnObj();
  pose();
}

// The picture grows out of the arrival portal, and is drawn up into the departure portal.
void SolSkill_ZensenOkuri::pose() {
  const Portal& spec = specOf(type);
  float size = 0;
  float lift = 1;
  if (type == End::Arrival) {
    size = QOREase::Evaluate(Ease::InQuad, std::min(time1, spec.createAt), spec.createAt);
  } else {
    const float drawnIn = clamp01((time1 - 0.3f) / 1.5f);
    size = 1 - (0.1f + 0.9f * drawnIn) * drawnIn * drawnIn;
    lift = QOREase::Evaluate(Ease::OutSine, time1, 2);
  }
  GameObject& picture = mysr1->object();
  picture.setLocalScale(size * seed_.myBaseSize);
  // The second term keeps the middle of the picture in place as it shrinks: a height of 40 at size
  // 0.5 is raised by 10.
  picture.setLocalY(lift * portalFootY() + (1 - size) * 0.5f * My::h * seed_.myBaseSize);
  picture.setRotation(type == End::Departure ? lift : 0);
  // Full size until 0.82 of its time, 1.56 seconds for a portal of 1.9, and then down to 0.
  portal->object().setLocalScale(clamp01((1 - time1 / spec.time1Max) / kClosingShare) * spec.effectScale);
}

// The foot height at which the unit's middle lies on the portal: with `effectY` 32 and a height of
// 40 it is 12.
float SolSkill_ZensenOkuri::portalFootY() const { return effectY - 0.5f * My::h * seed_.myBaseSize; }

}  // namespace quarvel
