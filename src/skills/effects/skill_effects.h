#pragma once

#include <vector>

#include "skills/effects/auras.h"
#include "skills/effects/bursts.h"
#include "skills/effects/creature.h"
#include "skills/effects/dashes.h"
#include "skills/effects/glows.h"
#include "skills/effects/heavenly_light.h"
#include "skills/effects/light_swords.h"
#include "skills/effects/overlays.h"
#include "skills/effects/projectiles.h"
#include "skills/effects/revivals.h"
#include "skills/effects/strikes.h"
#include "skills/soldier_skills.h"

namespace quarvel {

// A template with a fixed number of copies, for an effect that can be left out when there is a crowd of them.
template <class T>
class FixedEffects {
 public:
  FixedEffects(int slots, GameObject* const& layer) : pool_(slots), layer_(layer) {}

  Prefab<T> prefab;

  // Null when all are in use.
  T* take() { return pool_.GetPool(prefab, *layer_); }

 private:
  EasyPoolObjMana<T> pool_;
  GameObject* const& layer_;
};

// A template whose copies never run out. They are kept for reuse, so a battle stops allocating once it has seen its
// busiest moment.
template <class T>
class GrowingEffects {
 public:
  explicit GrowingEffects(GameObject* const& layer) : layer_(layer) {}

  Prefab<T> prefab;

  T& take() {
    for (const Ref<T>& copy : copies_) {
      if (copy && copy->isUseOk()) return *copy;
    }
    return *copies_.emplace_back(&prefab.instantiate(*layer_));
  }

  // For an effect that moves with a unit.
  T& takeOnto(GameObject& unit) {
    T& copy = take();
    if (copy.object().parent() != &unit) copy.object().setParent(unit);
    return copy;
  }

 private:
  std::vector<Ref<T>> copies_;
  GameObject* const& layer_;
};

// The parents of the effects: of most, of those that cover a floor (階層), and of the light swords.
struct EffectLayers {
  GameObject* SolSkillEffectObjs = nullptr;
  GameObject* SolSkillEffectObjs_階層 = nullptr;
  GameObject* SolSkillEffectObjs_光の剣 = nullptr;
};

// Every effect of the soldier skills. The scene fills in the templates, which must start inactive.
struct SkillEffects {
  EffectLayers layers;

  FixedEffects<SolSkill_Debahu> debahu{10, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_Hassyabutu> hassyabutu1{20, layers.SolSkillEffectObjs};  // fireball
  FixedEffects<SolSkill_Hassyabutu> hassyabutu2{20, layers.SolSkillEffectObjs};  // meteor
  FixedEffects<SolSkill_Hassyabutu> hassyabutu3{25, layers.SolSkillEffectObjs};  // ancient meteor
  FixedEffects<SolSkill_Kaminari> kaminari{20, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_Bakuhatu> bakuhatu{30, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_Critical> critical{20, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_SeikisiNoKago> seikisiNoKago{10, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_HolyLance> holyLance{25, layers.SolSkillEffectObjs};
  FixedEffects<SolSkill_TenoHikari> tenoHikari{20, layers.SolSkillEffectObjs_階層};
  FixedEffects<SolSkill_DragonBurst> dragonBurst{15, layers.SolSkillEffectObjs_階層};
  FixedEffects<SolSkill_Senkou> senkou{15, layers.SolSkillEffectObjs_階層};
  FixedEffects<SolSkill_Gokuen> gokuen{20, layers.SolSkillEffectObjs_階層};
  FixedEffects<SolSkill_TensiBuf> tensiBuf{20, layers.SolSkillEffectObjs_階層};

  GrowingEffects<SolSkill_TuikaLife> tuikaLife{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Hensin_KagenoKisi> hensinKagenoKisi{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Hensin_Senzin> hensinSenzin{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Hensin_Tensi> hensinTensi{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Heel> heel{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_ExtraHeel> extraHeel{layers.SolSkillEffectObjs_階層};
  GrowingEffects<SolSkill_Sosei> sosei{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Sosei> ningyouSeibutu{layers.SolSkillEffectObjs};     // homunculi
  GrowingEffects<SolSkill_Sosei> miksndriNoErikusa{layers.SolSkillEffectObjs};  // the unfinished elixir
  GrowingEffects<SolSkill_KinzyuHukusei> kinzyuHukusei{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_ZensenOkuri> zensenOkuri{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_TubameGaesi_Dash> tubameGaesiDash{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_TubameGaesi_Attack> tubameGaesiAttack{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Blood> blood{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Sinsoku_Dash> sinsokuDash{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Sinsoku_Attack> sinsokuAttack{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_KenseiNoItigeki> kenseiNoItigeki{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_SenzinZibaku> senzinZibaku{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_Teima> teima{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_TeimaStartEffect> teimaStartEffect{layers.SolSkillEffectObjs};
  GrowingEffects<SolSkill_HikarinoKen> hikarinoKen{layers.SolSkillEffectObjs_光の剣};
};

inline SkillEffects& skillEffects() { return *SoldierSkillMana::inst->effects; }

}  // namespace quarvel
