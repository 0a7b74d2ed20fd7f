/*
 * Beams of light stand on the highest floors that can be attacked, and StaticUpd moves this window
 * when the top changes. Beams that fall out of it leave the list and fade by themselves, and
 * floors without one get a beam from the pool. Each beam draws random numbers at its start, which
 * vary its strength and its swaying.
 */
#include "skills/effects/heavenly_light.h"

#include <cmath>

#include "battle/enemies/enemy_manager.h"
#include "engine/frame_time.h"
#include "engine/random.h"
#include "skills/effects/skill_effects.h"

namespace quarvel {
namespace {

constexpr int kLitFloors = 3;
constexpr float kFadeInTime = 0.35f;

template <std::size_t N>
void setAll(const std::array<SpriteRenderer*, N>& renderers, const std::array<float, N>& alphas, float share) {
  for (std::size_t i = 0; i < N; ++i) renderers[i]->color.a = alphas[i] * share;
}

// A little to the left, or else between these distances to the right.
float beamShift(float least, float most) {
  return Random::value() < 0.5f ? Random::range(least, most) : Random::range(-8.0f, -4.0f);
}

}  // namespace

void SolSkill_TenoHikari::StaticUpd() {
  const int top = EnemyFloorManager::ActiveFloorNum攻撃可能な最高階層();
  if (std::exchange(最高階層_天女_天の光, top) == top) return;
  // The window ends below top: a top of 5 lights floors 2, 3 and 4, and a top of 2 lights 0 and 1.
  const int lowest = std::max(top - kLitFloors, 0);

  std::erase_if(TenoHikariList, [=](SolSkill_TenoHikari* shown) {
    if (shown->fl < lowest || shown->fl >= top) shown->Dead();
    return shown->isDead;
  });
  // Beams outside the window have been dismissed by now, whether or not the skill is held.
  if (!SoldierSkillMana::Is兵士スキル_天女_天の光()) return;
  for (int floor = top - 1; floor >= lowest; --floor) {
    // A floor that stays in the window keeps its beam, so the light there does not restart.
    if (std::ranges::count(TenoHikariList, floor, &SolSkill_TenoHikari::fl) > 0) continue;
    if (auto* fresh = skillEffects().tenoHikari.take()) TenoHikariList.emplace_back(fresh)->ActEffect(floor);
  }
}

void SolSkill_TenoHikari::ActEffect(int floor) {
  fl = floor;
  time = 0;
  isStartAnime = true;
  isDead = false;
  r = Random::value();
  r2 = Random::value();
  r3 = Random::value();
  setAlphas(0);
  for (SpriteRenderer* cloud : kumo) cloud->flipX = Random::value() < 0.5f;
  kumo[1]->object().setScaleY(0.35f + Random::range(0.0f, 0.05f));
  light[0]->object().setLocalX(-55 + beamShift(2, 6));
  light[1]->object().setLocalX(44 + beamShift(6, 16));
  object().setLocalPosition({0, EnemyFloorManager::GetFloorY(floor)});
  StartObj();
}

void SolSkill_TenoHikari::update() {
  const float dt = Time::deltaTime();
  time += dt;
  sway();
  if (isDead) {
    // The arrays differ in length, and subspan(0) gives their spans one common type to loop over.
    for (const auto group : {std::span(kiri).subspan(0), std::span(kumo).subspan(0), std::span(light).subspan(0)}) {
      for (SpriteRenderer* renderer : group) renderer->color.a -= dt;
    }
    // The first light has the full weight of 1, which no other layer exceeds, so the rest have
    // faded out by the time it reaches 0.
    if (light[0]->color.a <= 0) ReturnObj();
  } else if (isStartAnime) {
    // The flag is cleared before the alphas are set, so the update that passes 0.35 seconds still
    // brings them to their full values.
    isStartAnime = time < kFadeInTime;
    setAlphas(clamp01(time / kFadeInTime));
  }
}

void SolSkill_TenoHikari::setAlphas(float share) {
  setAll(kiri, {1, 0.85f, 0.55f, 1, 1}, share);
  setAll(kumo, {0.86f, 0.81f, 0.77f, 0.28f * r2 + 0.22f, 0.28f * r3 + 0.22f}, share);
  setAll(light, {1, 1, 1, 1, 1, 1, 0.76f, 0.76f}, share);
}

void SolSkill_TenoHikari::sway() {
  // The factor of 1000 spreads the random numbers over many turns of the sine, so that beams start
  // at unrelated points.
  const auto wave = [this](float phase, float rate) { return std::sin(1000 * phase + time * rate); };

  // With r at 0.5 the swell runs from -0.1 to 0.3. The first light reuses it and so pulses in step
  // with the first mist.
  const float swell = (0.04f * r + 0.18f) * wave(r, 0.5f * r + 1.3f) + 0.1f;
  kiri[0]->object().setScaleY(swell + 1);
  kiri[1]->object().setScaleY((0.04f * r + 0.18f) * wave(2 * r, 0.4f * r + 1.2f) + 1.1f);
  kiri[2]->object().setScaleY((0.04f * r2 + 0.18f) * wave(2 * r2, 0.4f * r3 + 1.2f) + 1.1f);

  light[0]->object().setLocalScale(0.02f * swell + 0.2f);
  light[1]->object().setLocalScale(((0.05f * r + 0.22f) * wave(r, 0.6f * r + 1.9f) + 0.1f) * 0.03f + 0.25f);

  kumo[0]->object().setLocalX(4 * wave(r, 0.3f * r + 0.44f) - 101.565f);
  kumo[1]->object().setLocalX(4 * wave(r2, 0.3f * r2 + 0.48f) + 50 * r - 35);
  kumo[2]->object().setLocalX(4 * wave(r, 0.3f * r + 0.55f) + 79.587f);
  kumo[3]->object().setLocalX(4 * wave(r3, 0.3f * r2 + 0.44f) - 65);
  kumo[4]->object().setLocalX(4 * wave(r3, 0.3f * r2 + 0.48f) + 91);
  kumo[1]->object().setScaleX(0.04f * wave(0, 0.2f * r + 0.3f) + 0.4f);
}

}  // namespace quarvel
