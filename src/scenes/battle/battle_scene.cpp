#include "scenes/battle/battle_scene.h"

#include "battle/camera/game_camera.h"
#include "battle/collision_passes.h"
#include "battle/effects/drop_icon.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/floors/floor_info.h"
#include "battle/floors/floor_manager.h"
#include "battle/main_game.h"
#include "battle/main_loop.h"
#include "battle/sprites/enemy_sprites.h"
#include "battle/sprites/icons.h"
#include "battle/units/unit_manager.h"
#include "engine/frame_time.h"
#include "engine/render/atlas_warmer.h"
#include "foundation/ids.h"
#include "scenes/battle/layers.h"
#include "scenes/battle/masonry.h"
#include "scenes/game_scene.h"

namespace quarvel {
namespace {

template <std::size_t count>
std::array<const Sprite*, count> numbered(std::string_view folder) {
  std::array<const Sprite*, count> sprites;
  for (std::size_t i = 0; i < count; ++i) sprites[i] = Sprite::get(fmt::format("{}/{}", folder, i));
  return sprites;
}

UnitFrames unitFrames(std::string_view kind) {
  return numbered<std::tuple_size_v<UnitFrames>>(fmt::format("units/{}", kind));
}

constexpr float kSideX = 158;
// Of the eight units of an enemy's gauge, those left of its bar: the art draws the bar 5.4 long, so that the gauges of
// neighbours 45 apart keep a gap even when both are as long as they get.
constexpr float kGaugeInset = 1.3f;

// The tower's masonry takes its tint once, from the floor that it belongs to.
class MasonryBand : public Component {
 private:
  static constexpr float kFloorHeight = 128;
  static constexpr std::string_view kMasonry[] = {"battlement", "leftKabe", "rightKabe", "bottomKabe"};

  void start() override {
    const int floor = static_cast<int>(std::lround(object().localPosition().y / kFloorHeight)) + 1;
    const Color tint = masonryTint(floor);
    for (std::string_view name : kMasonry) {
      if (GameObject* part = object().find(name)) part->get<SpriteRenderer>()->color = tint;
    }
    setEnabled(false);
  }
};

FloorMatome& buildFloor(GameObject& object) {
  object.add<MasonryBand>();
  auto& floor = object.add<FloorMatome>();
  // The next floor hides the battlement, so only the top one shows.
  addPicture(object, "battlement", "floors/battlement", layer::kBattlement, {0, 114});
  floor.kabeSR = &addPicture(object, "wall", "floors/wall", layer::kWall);
  floor.kabeSR->color = Color::grey(0.7f);
  // Between the enemies' gauges and the ceiling.
  GameObject& number = object.addChild("number");
  number.setLocalY(97);
  number.setLocalScale(0.72f);
  for (SpriteRenderer*& digit : floor.floorNum) {
    digit = &addPicture(number, "digit", "floors/digits/0", layer::kFloorNumber);
    digit->color.a = 0.85f;
  }
  addPicture(object, "leftKabe", "floors/side", layer::kMasonry, {-kSideX, 0});
  addPicture(object, "rightKabe", "floors/side", layer::kMasonry, {kSideX, 0});
  addPicture(object, "bottomKabe", "floors/base", layer::kMasonry);
  floor.kaidanTF = &addPicture(object, "stairs", "floors/stairs", layer::kStairs).object();
  return floor;
}

Enemy& buildEnemy(GameObject& object) {
  auto& enemy = object.add<Enemy>();
  enemy.spriteRenderer = &object.addChild("picture").add<SpriteRenderer>(nullptr, layer::kEnemy);
  // The rules stretch the gauge to eight units times its scale; its bar, back and fill, takes the middle of them.
  GameObject& gauge = object.addChild("gauge");
  enemy.gaugeBack = &gauge;
  SpriteRenderer& back = addPicture(gauge, "back", "effects/gauge_back", layer::kGauge, {kGaugeInset, 0});
  SpriteRenderer& fill = addPicture(gauge, "fill", "effects/gauge_fill", layer::kGauge + 1, {kGaugeInset, 0});
  // Until the enemy has grown in: see EnemyPoses.
  back.setEnabled(false);
  fill.setEnabled(false);
  enemy.gauge = &fill.object();
  return enemy;
}

Prefab<GameObject> carriedDrop(const char* sprite) {
  return {"drop", [sprite](GameObject& object) -> GameObject& {
            return object.add<SpriteRenderer>(Sprite::get(sprite), layer::kCarriedDrop).object();
          }};
}

DropItemAnim& buildCarriedCrystal(GameObject& object) {
  object.add<SpriteRenderer>(Sprite::get("effects/drop_crystal"), layer::kCarriedDrop + 1);
  return object.add<DropItemAnim>();
}

My& buildUnit(GameObject& object) {
  auto& unit = object.add<My>();
  unit.spriteRenderer = &object.add<SpriteRenderer>(nullptr, layer::kUnit);
  return unit;
}

// How the enemies on the floors in view are drawn, beyond what the rules place. On a crowded floor a picture wider
// than its share of the floor is drawn smaller, so that the line-up keeps its shape; and every enemy breathes, its
// picture stretching and squashing a little about its feet; and an enemy's gauge is drawn only while it stands whole,
// from its first frame at full height until it dies, so that neither a growing nor a shrinking enemy leaves a flat bar
// on the floor. It is drawing only: the picture's size, which the rules read from its sprite, its bounce, which moves
// it, and the gauge's transform stay as they are.
class EnemyPoses : public Component {
 private:
  static constexpr float kDepth = 0.035f;     // of the picture's height
  static constexpr float kPeriod = 1.6f;      // seconds
  static constexpr float kFloorHeight = 128;  // world units
  // The widest picture for each number of enemies on a floor, and for the boss at the end of the line.
  static constexpr float kWidest[] = {0, 999, 999, 110, 80, 66};
  static constexpr float kBossRoom = 28;

  static float fit(const FloorInfo& info, int slot, const Sprite& picture) {
    const float widest = kWidest[std::clamp(info.enemyTimes, 0, 5)] + (info.isBossSlot(slot) ? kBossRoom : 0);
    return std::min(1.0f, widest / picture.size.x);
  }

  static void showGauge(const Enemy& enemy, bool shown) {
    for (const auto& part : enemy.gaugeBack->children()) {
      auto* picture = part->get<SpriteRenderer>();
      if (picture && picture->enabled() != shown) picture->setEnabled(shown);
    }
  }

  void lateUpdate() override {
    clock_ = std::fmod(clock_ + Time::deltaTime(), kPeriod * 64);
    const auto& floors = FloorMana::FloorInfos;
    const int first = std::max(0, static_cast<int>(GameCamera::CameraWorldMinY_Margin10Per / kFloorHeight) - 1);
    const int last = std::min(static_cast<int>(floors.size()) - 1,
                              static_cast<int>(GameCamera::CameraWorldMaxY_Margin10Per / kFloorHeight) + 1);
    for (int floor = first; floor <= last; ++floor) {
      const FloorInfo& info = floors[floor];
      for (int slot = 0; slot < info.enemyTimes; ++slot) {
        const Enemy* enemy = info.occupant(slot);
        if (!enemy) continue;
        showGauge(*enemy, !enemy->isStartAnime && !enemy->isDead);
        if (enemy->isDead || !enemy->spriteRenderer || !enemy->spriteRenderer->sprite()) continue;
        // Neighbours are out of step, so that a floor does not pulse as one.
        const float phase = 2.4f * static_cast<float>(slot) + 0.7f * static_cast<float>(floor);
        const float breath = enemy->isStartAnime ? 0 : std::sin(clock_ * 6.2831853f / kPeriod + phase);
        const float size = fit(info, slot, *enemy->spriteRenderer->sprite());
        GameObject& picture = enemy->spriteRenderer->object();
        const float facing = picture.localScale().x < 0 ? -1.0f : 1.0f;
        picture.setLocalScale({facing * size * (1 - 0.5f * kDepth * breath), size * (1 + kDepth * breath)});
      }
    }
  }

  float clock_ = 0;
};

void buildTower(GameObject& object, MainGame& game) {
  object.add<EnemyPoses>();
  // The first floor loses its right-hand side when the game starts; the tower keeps a pillar of its own there.
  addPicture(object, "gatepost", "floors/side", layer::kMasonry, {kSideX, 0}).color = masonryTint(1);
  auto& floors = object.add<FloorMana>();
  floors.PFloor = {"floor", buildFloor};
  floors.floor1Sp = Sprite::get("floors/wall");
  floors.floor2Sp = Sprite::get("floors/wall_fifth");
  floors.floorTenNoHikari1Sp = Sprite::get("floors/wall_light");
  floors.floorTenNoHikari2Sp = Sprite::get("floors/wall_light_fifth");
  floors.numSp = numbered<10>("floors/digits");

  auto& enemies = object.add<EnemyFloorManager>();
  enemies.mainC = &game;
  enemies.floorMana = &floors;
  enemies.dataFloor = DataFloor::load();
  enemies.PEneC = {"enemy", buildEnemy, false};
  enemies.PDropItem = carriedDrop("effects/drop_chest");
  enemies.PDropGoldItem = carriedDrop("effects/drop_chest_gold");
  enemies.dropItemsolSkillAoiP = {"drop", buildCarriedCrystal};
  floors.eneFloorMana = game.enemyFloorMana = &enemies;

  game.enemyGraMane = &object.add<EnemyGraMane>();
  game.enemyGraMane->dataEnemy = DataEnemy::load();
  game.enemyGraMane->takarabako = Sprite::get("monsters/mimic");
}

void buildArmy(GameObject& object, MainGame& game) {
  game.myMana = &object.add<MyManager>();
  game.myMana->mainC = &game;
  game.myMana->PMyC = {"my", buildUnit, false};

  auto& frames = object.add<HeroGraMane>();
  frames.hero = unitFrames("hero");
  frames.hero2 = unitFrames("fairy1");
  frames.hero2b = unitFrames("fairy2");
  frames.hero3 = unitFrames("demon");
  for (int id = 0; id < kSoldierKinds; ++id) frames.soldier[id] = unitFrames(fmt::format("{:02}", id));
  for (const UnitFrames& unit : frames.soldier) AtlasWarmer::foresee(unit[HeroGraMane::kIconFrame]);
  AtlasWarmer::foresee(frames.hero[HeroGraMane::kIconFrame]);
  game.heroGraMane = &frames;
}

void buildPopupIcons(GameObject& object) {
  auto& icons = object.add<IcoGraMana>();
  icons.icoBikkuri = Sprite::get("icons/notice");
  icons.icoDougaGetWindow = Sprite::get("icons/video_reward");
  icons.icoHoutiCoinWindow = Sprite::get("icons/offline_coins");
  icons.icoOnInterAdBeforWindow = Sprite::get("icons/video");
  icons.icoRedTakarabako = Sprite::get("icons/chest_red");
  icons.icoSolSkill1 = Sprite::get("icons/skill_crystal_blue");
  icons.icoCoin = Sprite::get("icons/coin");
  icons.icoCrystal = Sprite::get("icons/crystal");
  icons.icoNoNetwork = Sprite::get("icons/no_signal");
  icons.icoNewWorld = Sprite::get("icons/reset");
  icons.icoPrivacy = Sprite::get("icons/privacy");
}

void buildListIcons(GameObject& object) {
  auto& icons = object.add<SkillTounokakeraGraMan>();
  icons.skill = Sprite::frames("hero_list");
  for (int id = 0; id < ItemID::kCount; ++id) icons.item.push_back(Sprite::get(fmt::format("items/{:02}", id)));
  icons.shop = Sprite::frames("shop");
  icons.shopScale.assign(icons.shop.size(), 1);
  for (const auto* set : {&icons.skill, &icons.shop}) {
    for (const Sprite* icon : *set) AtlasWarmer::foresee(icon);
  }
}

void buildMainLoop(GameObject& object, const GameScene& scene) {
  auto& loop = object.add<UpdateMana>();
  loop._MainGame = scene.mainGame;
  loop._EnemyFloorManager = scene.mainGame->enemyFloorMana;
  loop._FloorMana = loop._EnemyFloorManager->floorMana;
  loop._MyManager = scene.mainGame->myMana;
  loop._AndroidEscapeFunc = scene.backKey;
  object.add<ThreedSyori>().mainC = scene.mainGame;
}

}  // namespace

void buildBattle(GameScene& scene) {
  MainGame& game = *scene.mainGame;
  GameObject& world = scene.game->addChild("battle");
  // The camera comes first, so that everything else works with this frame's view.
  buildBattleCamera(world, game);
  buildTower(world.addChild("tower"), game);
  buildArmy(world.addChild("army"), game);
  buildBattleEffects(world, game);
  buildMainLoop(world.addChild("main loop"), scene);
  buildListIcons(world.addChild("list icons"));
  buildPopupIcons(scene.residents->addChild("pop-up icons"));
}

}  // namespace quarvel
