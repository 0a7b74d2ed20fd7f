/*
 * Keeps what a unit wears in step with it, frame by frame. A transformation copies the unit's
 * current sprite, and the angel's override of follow() adds the pose of wings and halo; the hearts
 * compare their number with the unit's remaining lives. These effects hold the unit through a
 * UnitLife and go back to the pool when it yields null.
 */
#include "skills/effects/overlays.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/units/unit.h"
#include "engine/frame_time.h"
#include "engine/log.h"

namespace quarvel {
namespace {

struct WingPose {
  Vec2 position;
  float scale;
  float rotation;

  void applyTo(GameObject& wing) const {
    wing.setLocalPosition(position);
    wing.setLocalScale(scale);
    wing.setRotation(rotation);
  }
};

struct AngelPose {
  WingPose rear;
  WingPose front;
  int rearOrder;
};

// On the stairs she is seen from behind, with both wings over her.
constexpr AngelPose kClimbing{{{-5.5f, 11}, 0.8f, 36}, {{5.5f, 11}, 0.8f, -36}, 15};
constexpr AngelPose kWalking{{{8.7f, 18.1f}, 0.9f, -29}, {{10.1f, 12.1f}, 1, -36}, 11};
constexpr float kHaloY = 32;

constexpr float kHeartsY = 30;
constexpr float kHeartPitch = 9;
constexpr float kBurstScale = 2;
constexpr float kBurstShrinkRate = 1.6f;

}  // namespace

void SolSkill_Hensin::ActEffect(My& unit) {
  my = UnitLife(unit);
  StartObj();
  // Dresses the copies at once, before the first update(). The call is virtual, so the angel is
  // posed here too.
  follow(unit);
}

void SolSkill_Hensin::update() {
  if (const My* unit = my.get()) return follow(*unit);
  ReturnObj();
}

void SolSkill_Hensin::follow(const My& unit) {
  const Sprite* shown = unit.sr()->sprite();
  for (SpriteRenderer* copy : copies) {
    if (copy->sprite() != shown) copy->setSprite(shown);
  }
}

void SolSkill_Hensin_Tensi::follow(const My& unit) {
  SolSkill_Hensin::follow(unit);
  time += Time::deltaTime();
  // Bobs by one unit to either side of 32, once in about 6.3 seconds.
  wakka->setLocalY(std::sin(time) + kHaloY);
  const AngelPose& pose = unit.isKaidan ? kClimbing : kWalking;
  pose.rear.applyTo(hane_usir->object());
  pose.front.applyTo(hane_mae_->object());
  hane_usir->sortingOrder = pose.rearOrder;
  hane_usir->flipX = unit.isKaidan;
}

void SolSkill_TuikaLife::ActEffect(My& unit) {
  if (unit.life == 1) {
    logError("エラー SolSkill_TuikaLife ライフが1の場合はこのスキルエフェクトが表示されているとおかしい");
  } else if (unit.life > kHearts + 1) {
    logError(fmt::format("エラー ライフの数が想定より多い lifeMax:{}", unit.life));
  }
  my = UnitLife(unit);
  // The last life has no heart: 3 lives show 2. With 1 life none is shown, and the first update()
  // ends the effect.
  const int shown = std::min(unit.life - 1, kHearts);
  for (int i = 0; i < kHearts; ++i) {
    infos[i] = i < shown ? InfoType::Lifeあり : InfoType::Lifeもともとない;
    GameObject& heart = sr[i]->object();
    heart.setActive(i < shown);
    // Centres the row: 2 hearts stand at 4.5 and -4.5, in that order.
    heart.setLocalX(kHeartPitch * static_cast<float>(shown - 1 - 2 * i) / 2);
    heart.setLocalScale(1);
    sr[i]->color = Color::white();
  }
  object().setLocalPosition({0, kHeartsY});
  StartObj();
}

void SolSkill_TuikaLife::update() {
  const My* unit = my.get();
  if (!unit) return ReturnObj();
  // The unit turns by its own scale; the hearts keep their order.
  const auto facing = static_cast<float>(unit->muki);
  if (object().localScale().x != facing) object().setScaleX(facing);

  bool anyLeft = false;
  for (int i = 0; i < kHearts; ++i) {
    GameObject& heart = sr[i]->object();
    // On falling from 3 lives to 2, heart 1 bursts and heart 0 stays; several lives lost at once
    // burst together.
    if (infos[i] == InfoType::Lifeあり && i >= unit->life - 1) {
      infos[i] = InfoType::Life消去中;
      sr[i]->color = Color::black();
      heart.setLocalScale(kBurstScale);
    }
    if (infos[i] == InfoType::Life消去中) {
      const float scale = heart.localScale().x - kBurstShrinkRate * Time::deltaTime();
      heart.setLocalScale(std::max(scale, 0.0f));
      if (scale < 0) infos[i] = InfoType::Life消去完了;
    }
    // A bursting heart counts as left, so the last one shrinks to nothing, in 1.25 seconds, before
    // the effect ends.
    anyLeft |= infos[i] == InfoType::Lifeあり || infos[i] == InfoType::Life消去中;
  }
  if (!anyLeft) ReturnObj();
}

}  // namespace quarvel
