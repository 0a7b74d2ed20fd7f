/*
 * Gives the pools of soldier skill effects prefabs that assemble one effect: the component, its
 * child renderers with their drawing orders, tints and scales, and its sprite frames. The small
 * helpers at the top make or modify one renderer and return it, so that they can be nested.
 * define() wraps a dressing function into a prefab, and the functions after it apply this to one
 * group of pools after another. Playing an effect is left to its component, which receives
 * pointers to the renderers.
 */
#include <fmt/format.h>

#include "scenes/battle/layers.h"
#include "scenes/skills/skill_scene.h"
#include "skills/effects/skill_effects.h"

namespace quarvel {
namespace {

using layer::kFloorAura;
using layer::kSkillStrike;
using layer::kUnit;

Frames frames(std::string_view name) { return Sprite::frames(fmt::format("skill_effects/{}", name)); }

// A child whose sprite the effect sets.
SpriteRenderer& blank(GameObject& parent, int order, Color tint = {}) {
  // The renderer sits on a child object of its own, so it can be scaled, turned or moved apart
  // from the effect.
  auto& renderer = parent.addChild("picture").add<SpriteRenderer>(nullptr, order);
  renderer.color = tint;
  return renderer;
}

SpriteRenderer& still(GameObject& parent, std::string_view name, int order, Vec2 at = Vec2(0)) {
  return addPicture(parent, "picture", fmt::format("skill_effects/{}", name), order, at);
}

// Unlike blank(), this needs nothing from the effect: a SpriteLoop on the same object is given the
// frames.
SpriteRenderer& loop(GameObject& parent, std::string_view name, int order, Color tint = {}) {
  SpriteRenderer& renderer = blank(parent, order, tint);
  renderer.object().add<SpriteLoop>(renderer, frames(name));
  return renderer;
}

SpriteRenderer& scaled(SpriteRenderer& renderer, Vec2 scale) {
  renderer.object().setLocalScale(scale);
  return renderer;
}

SpriteRenderer& glowing(SpriteRenderer& renderer) {
  renderer.additive = true;
  return renderer;
}

// Sets the template of a pool. `dress` is given a fresh effect and its object.
template <template <class> class Pool, class T, class Dress>
void define(Pool<T>& pool, std::string name, const Dress& dress) {
  // The dressing function is captured by value, because the prefab keeps the builder after
  // define() has returned. The component is added first, so that the dressing function can store
  // the renderers in it.
  const auto build = [dress](GameObject& object) -> T& {
    T& effect = object.add<T>();
    dress(effect, object);
    return effect;
  };
  pool.prefab = Prefab<T>(std::move(name), build, false);
}

// An effect that steps through the folder `name` on one renderer.
template <class Pool>
void defineStrip(Pool& pool, const std::string& name, int order = kSkillStrike, Color tint = {}) {
  // The name is copied into the closure for later use. The frames are looked up when an effect is
  // built, not when its pool is defined.
  define(pool, name, [name, order, tint](auto& effect, GameObject& object) {
    effect.sps = frames(name);
    effect.sr = &blank(object, order, tint);
  });
}

// An effect that only shows the folder `name` going round.
template <class Pool>
void defineLoop(Pool& pool, const std::string& name, int order = kSkillStrike) {
  // The component is left untouched, since the loop runs without its help.
  define(pool, name, [name, order](auto&, GameObject& object) { loop(object, name, order); });
}

void defineStrikes(SkillEffects& effects) {
  defineStrip(effects.critical, "critical", kSkillStrike + 2, Color::rgb(0xFFF2A8));
  defineStrip(effects.holyLance, "holy_lance");
  defineStrip(effects.tubameGaesiDash, "swallow_dash");
  defineStrip(effects.tubameGaesiAttack, "swallow_cut", kSkillStrike + 1);
  defineStrip(effects.blood, "blood");
  defineStrip(effects.sinsokuDash, "godspeed_dash");
  defineStrip(effects.sinsokuAttack, "godspeed_attack", kSkillStrike + 1);
  defineStrip(effects.senzinZibaku, "war_god_blast");

  // Three renderers for one strip, turned by 0, 60 and 120 to form a star. The two turned ones are
  // fainter, at 0.5 and 0.3, and the faintest is created first.
  define(effects.kenseiNoItigeki, "sword_saint", [](SolSkill_KenseiNoItigeki& strike, GameObject& object) {
    strike.sps = frames("sword_saint");
    strike.sr2 = &blank(object, kSkillStrike, Color::grey(1, 0.3f));
    strike.sr1 = &blank(object, kSkillStrike, Color::grey(1, 0.5f));
    strike.sr = &blank(object, kSkillStrike);
    strike.sr1->object().setRotation(60);
    strike.sr2->object().setRotation(120);
  });

  define(effects.hikarinoKen, "light_sword", [](SolSkill_HikarinoKen& sword, GameObject& object) {
    sword.sr3_ = &scaled(still(object, "light_sword_glow", kSkillStrike), Vec2(1.3f));
    sword.sr2_ = &still(object, "light_sword_glow", kSkillStrike);
    sword.sr__ = &still(object, "light_sword", kSkillStrike);
    sword.sr11 = &glowing(still(object, "light_sword", kSkillStrike + 1));
    sword.sr12 = &glowing(scaled(still(object, "light_sword", kSkillStrike + 1), Vec2(0.8f)));
  });

  define(effects.teima, "creature", [](SolSkill_Teima& creature, GameObject& object) {
    creature.sps = frames("creatures");
    // A nearly black copy, 3 lower than the picture itself, serves as its shadow.
    creature.sr2 = &blank(object, kSkillStrike, Color::grey(0.1f));
    creature.sr2->object().setLocalY(-3);
    creature.sr = &blank(object, kSkillStrike);
  });
  defineLoop(effects.teimaStartEffect, "summon_circle", kSkillStrike - 1);
}

template <class Pool>
void defineBurst(Pool& pool, const std::string& name) {
  // The layers run from the plain picture at 0 to the largest at 2, and the larger ones are
  // created first. The plain one is also stored as sr, so a change through either pointer reaches
  // the same renderer.
  define(pool, name, [name](FloorBurst& burst, GameObject& object) {
    burst.sps = frames(name);
    burst.layers[2] = &scaled(blank(object, kSkillStrike), {1.1f, 1.15f});
    burst.layers[1] = &scaled(blank(object, kSkillStrike), {1.04f, 1.05f});
    burst.layers[0] = burst.sr = &blank(object, kSkillStrike);
  });
}

void defineFieldAttacks(SkillEffects& effects) {
  defineStrip(effects.hassyabutu1, "fireball");
  defineStrip(effects.hassyabutu2, "meteor");
  defineStrip(effects.hassyabutu3, "ancient_meteor");
  defineStrip(effects.kaminari, "lightning");
  define(effects.bakuhatu, "explosion", [](SolSkill_Bakuhatu& explosion, GameObject& object) {
    explosion.strips = {frames("explosion_large"), frames("explosion_small"), frames("explosion_blue1"),
                        frames("explosion_blue2")};
    explosion.sr = &blank(object, kSkillStrike + 1);
  });
  defineBurst(effects.dragonBurst, "dragon_burst");
  defineBurst(effects.senkou, "flash_burst");
}

void defineSupport(SkillEffects& effects) {
  defineLoop(effects.debahu, "debuff");
  defineLoop(effects.heel, "heal");
  defineLoop(effects.extraHeel, "extra_heal");
  define(effects.seikisiNoKago, "blessing", [](SolSkill_SeikisiNoKago& shield, GameObject& object) {
    shield.sr1 = &still(object, "blessing", kSkillStrike);
    shield.sr2 = &still(object, "blessing_glow", kSkillStrike);
  });
}

void defineOverlays(SkillEffects& effects) {
  define(effects.hensinKagenoKisi, "shadow_knight", [](SolSkill_Hensin& knight, GameObject& object) {
    loop(object, "shadow_aura", kUnit - 1);
    // One enlarged copy goes behind the unit, at kUnit - 1, and shows as a dark rim. Two more at
    // kUnit + 1 tint the unit from the front, the second of them additively.
    knight.copies = {&scaled(blank(object, kUnit - 1, Color::rgb(0x30104F, 0.8f)), {1.25f, 1.12f}),
                     &blank(object, kUnit + 1, Color::rgb(0x4A2A80, 0.6f)),
                     &glowing(blank(object, kUnit + 1, Color::rgb(0xB070FF, 0.5f)))};
  });

  define(effects.hensinSenzin, "war_god", [](SolSkill_Hensin& god, GameObject& object) {
    loop(object, "war_god_aura", kUnit - 1);
    SpriteRenderer& gilding = glowing(blank(object, kUnit + 1, Color::rgb(0xFFC830, 0.9f)));
    gilding.greyscale = true;
    god.copies = {&gilding};
  });

  define(effects.hensinTensi, "angel", [](SolSkill_Hensin_Tensi& angel, GameObject& object) {
    angel.copies = {&glowing(blank(object, kUnit + 1, Color::grey(1, 0.25f)))};
    angel.wakka = &still(object, "halo", kUnit + 1).object();
    // One wing is drawn behind the unit and the other in front of it, so the unit stands between
    // them.
    angel.hane_usir = &still(object, "wing", kUnit - 2);
    angel.hane_mae_ = &still(object, "wing", kUnit + 1);
  });

  define(effects.tuikaLife, "extra_lives", [](SolSkill_TuikaLife& lives, GameObject& object) {
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    // The hearts start at the same place.
    for (SpriteRenderer*& heart : lives.sr) heart = &still(object, "heart", kUnit + 1, {0, 11});
  });
}

Figure figure(GameObject& parent) {
  // The additive copy is a child of the picture, one order above it, so moving or scaling the
  // picture carries it along.
  SpriteRenderer& picture = blank(parent, kUnit + 1);
  return {&picture, &glowing(blank(picture.object(), kUnit + 2))};
}

void defineRevival(GrowingEffects<SolSkill_Sosei>& pool, std::string name, Color light, int successors) {
  define(pool, std::move(name), [light, successors](SolSkill_Sosei& revival, GameObject& object) {
    loop(object, "revival", kUnit - 1, light);
    revival.fallen = figure(object);
    // One figure is made per successor, besides the fallen one: the homunculi get 1 + 3 = 4
    // figures, the other two revivals 1 + 1 = 2.
    for (int i = 0; i < successors; ++i) revival.previews.push_back(figure(object));
  });
}

void defineRevivals(SkillEffects& effects) {
  defineRevival(effects.sosei, "revival", Color::rgb(0xFFF0A0), 1);
  defineRevival(effects.ningyouSeibutu, "homunculi", Color::rgb(0x80F070), 3);
  defineRevival(effects.miksndriNoErikusa, "elixir", Color::rgb(0xFF6060), 1);
  define(effects.kinzyuHukusei, "duplication", [](SolSkill_KinzyuHukusei& duplication, GameObject& object) {
    loop(object, "revival", kUnit - 1, Color::rgb(0x9050E0));
    duplication.figure = figure(object);
  });
  define(effects.zensenOkuri, "portal", [](SolSkill_ZensenOkuri& transport, GameObject& object) {
    transport.portal = &loop(object, "portal", kSkillStrike);
    transport.mysr1 = &blank(object, kSkillStrike + 2);
  });
}

void dressAngelAura(SolSkill_TensiBuf& aura, GameObject& object) {
  aura.sr1 = &still(object, "angel_glow", kFloorAura);
  aura.sr2 = &still(object, "angel_wings", kFloorAura);
  aura.kiri2 = &still(object, "mist", kFloorAura);
  aura.kiri1 = &still(object, "mist", kFloorAura);
  for (SolSkill_TensiBuf_Hkari*& spark : aura.hikariAry) {
    spark = &object.addChild("spark").add<SolSkill_TensiBuf_Hkari>();
    // The size starts again for each spark: its halos measure 1, 1.5, 2 and so on, up to the
    // length of layers. They are children of the spark and move with it.
    float size = 1;
    for (SpriteRenderer*& halo : spark->layers) {
      halo = &scaled(still(spark->object(), "angel_spark", kSkillStrike - 1), Vec2(size));
      size += 0.5f;
    }
  }
}

void dressHeavenlyLight(SolSkill_TenoHikari& heaven, GameObject& object) {
  constexpr float kCeiling = 117;
  const auto beam = [&object](float x, float scale) {
    return &scaled(still(object, "heaven_beam", kFloorAura, {x, kCeiling}), Vec2(scale));
  };
  const auto core = [](SpriteRenderer* outer) {
    // As a child of the outer beam, the core takes on its scale as well: within the beam of 0.2 it
    // comes out at 0.1 by 0.18, within the one of 0.25 at 0.125 by 0.225.
    return &scaled(still(outer->object(), "heaven_beam", kFloorAura), {0.5f, 0.9f});
  };
  SpriteRenderer* left = beam(0, 0.2f);
  SpriteRenderer* right = beam(0, 0.25f);
  // The two central beams come first and their cores follow at the same index plus 2; the side
  // beams fill the rest. The central beams are made beforehand because the cores need them as
  // parents.
  heaven.light = {left,           right, core(left), core(right), beam(-110, 0.2f), beam(108, 0.21f), beam(-12, 0.17f),
                  beam(82, 0.15f)};

  // Three banks across the floor, and two thin ones at its ends.
  const auto mist = [&object](float x, Vec2 scale) {
    return &scaled(still(object, "mist", kFloorAura, {x, 0}), scale);
  };
  // The negative width mirrors the second bank, so the two side banks do not look like the same
  // picture twice.
  heaven.kiri = {mist(-60, {0.6f, 1}), mist(60, {-0.6f, 1}), mist(0, {1, 1}), mist(-105, {0.3f, 0.5f}),
                 mist(105, {0.3f, 0.5f})};

  constexpr float kCloudHeights[] = {111, 121, 110, 104, 104};  // the middle one clears the floor's number
  // The heights are indexed by cloud, so kumo may hold no more than five. The clouds differ in
  // height alone; their x is 0.
  for (std::size_t i = 0; i < heaven.kumo.size(); ++i) {
    heaven.kumo[i] = &scaled(still(object, "heaven_cloud", kFloorAura + 1, {0, kCloudHeights[i]}), Vec2(0.4f));
  }
}

void defineAuras(SkillEffects& effects) {
  define(effects.gokuen, "hellfire", [](SolSkill_Gokuen& fire, GameObject& object) {
    fire.syoukanSp = frames("hellfire");
    fire.sr5 = &scaled(blank(object, kFloorAura), {-1, 1.25f});
    fire.sr8 = &blank(object, kFloorAura);
  });
  define(effects.tensiBuf, "angel_aura", dressAngelAura);
  define(effects.tenoHikari, "heavenly_light", dressHeavenlyLight);
}

}  // namespace

// The groups fill separate pools and can run in any order. This stores the prefabs and leaves the
// building of effects to them.
void buildSkillEffects(SkillEffects& effects) {
  defineStrikes(effects);
  defineFieldAttacks(effects);
  defineSupport(effects);
  defineOverlays(effects);
  defineRevivals(effects);
  defineAuras(effects);
}

}  // namespace quarvel
