// The templates and flashes of the battle's effects.

#include "battle/effects/cloud_chest.h"
#include "battle/effects/crystal_burst.h"
#include "battle/effects/effects.h"
#include "battle/effects/flip_book.h"
#include "battle/effects/flying_rewards.h"
#include "battle/main_game.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/battle/layers.h"

namespace quarvel {
namespace {

constexpr float kSmallFlash = 0.6f;
constexpr Color kHerosHandTint{1, 0.85f, 0.45f};
constexpr Color kGateTint{0.9f, 0.6f, 1};

// Serves Syoukan and Wapu alike, because both take their frames through a field called syoukanSp
// and their renderer through sr. The renderer starts with no sprite: the frames go to the
// component, not to the renderer.
template <class Flash>
Flash* addFlash(GameObject& parent, std::string_view frames, float scale = 1, Color tint = {}) {
  GameObject& object = parent.addChild("flash");
  object.setLocalScale(scale);
  auto& flash = object.add<Flash>();
  flash.syoukanSp = Sprite::frames(frames);
  flash.sr = &object.add<SpriteRenderer>(nullptr, layer::kFlash);
  flash.sr->color = tint;
  return &flash;
}

// For the pooled pieces whose sprite is chosen at each use.
template <class Piece, int order>
Piece& buildPiece(GameObject& object) {
  auto& piece = object.add<Piece>();
  piece.sr = &object.add<SpriteRenderer>(nullptr, order);
  return piece;
}

// A coin has one fixed picture, so its renderer gets the sprite here and GetCoin is handed no
// pointer to it, unlike the pieces from buildPiece.
GetCoin& buildCoin(GameObject& object) {
  object.add<SpriteRenderer>(Sprite::get("effects/coin"), layer::kReward);
  return object.add<GetCoin>();
}

// The three templates are passed as a name with a builder function, while the flashes are built
// here as children of the hub's object. The caller still has to set gameCamera.
Effect& buildEffectHub(GameObject& object) {
  auto& effects = object.add<Effect>();
  effects.damageFont = "fonts/damage";
  effects.coinFont = "fonts/coin";
  effects.Num1P = {"number", [](GameObject& number) -> DamegeText& { return number.add<DamegeText>(); }};
  effects.GetCoinP = {"coin", buildCoin};
  // The magic lamp throws its chests while the reset's wall is up.
  effects.GetItemP = {"chest", buildPiece<GetItem, layer::kOverResetWall + 1>};
  effects.chestSprite = Sprite::get("effects/chest");
  effects.goldChestSprite = Sprite::get("effects/chest_gold");

  // Flashes with the same frames still get an object and a component apiece, so playing one does
  // not disturb its twin.
  effects.syoukanC = addFlash<Syoukan>(object, "effects/summon");
  effects.syoukan2C = addFlash<Syoukan>(object, "effects/summon");
  effects.syoukanYusyanoTeC = addFlash<Syoukan>(object, "effects/summon", 1, kHerosHandTint);
  effects.syoukanMiniC = addFlash<Syoukan>(object, "effects/summon", kSmallFlash);
  effects.eneWapusyoukanMiniC = addFlash<Syoukan>(object, "effects/summon", kSmallFlash, kGateTint);
  effects.wapuC = addFlash<Wapu>(object, "effects/warp");
  effects.wapu2C = addFlash<Wapu>(object, "effects/warp");
  effects.eneWapuC = addFlash<Wapu>(object, "effects/warp", 1, kGateTint);
  effects.eneWapu2C = addFlash<Wapu>(object, "effects/warp", 1, kGateTint);
  effects.allAttackC = addFlash<Wapu>(object, "effects/sweep");
  return effects;
}

void buildCrystalBurst(GameObject& object) {
  auto& burst = object.add<BlueSuisyouAnime>();
  burst.GetItemCryP = {"piece", buildPiece<BlueSuisyouAnime_Crystal_Takarabako, layer::kCrystalBurst + 1>};
  burst.crySp = Sprite::get("effects/crystal");
  burst.itemSp = Sprite::get("effects/chest_red");
  burst.AoiSuisyouSR = &addPicture(object, "big crystal", "effects/crystal_big", layer::kCrystalBurst);
  // The big crystal is made invisible by its alpha, not by removing its renderer, so whoever shows
  // it has to raise the alpha.
  burst.AoiSuisyouSR->color.a = 0;
}

}  // namespace

// Run this after buildBattleCamera: the hub copies the pointer in game.gameCameraC here, and a
// camera set later would not reach it.
void buildBattleEffects(GameObject& world, MainGame& game) {
  game.effectC = &buildEffectHub(world.addChild("effects"));
  game.effectC->gameCamera = game.gameCameraC;
  buildCrystalBurst(world.addChild("crystal burst"));

  SpriteRenderer& chest = addPicture(world, "cloud chest", "effects/cloud_chest", layer::kCloudChest);
  // The component sits on the picture's own object, so moving or scaling that object carries the
  // sprite along.
  game.kumoTakarabakoC = &chest.object().add<KumoTakarabako>();
  game.kumoTakarabakoC->sp = &chest;
}

}  // namespace quarvel
