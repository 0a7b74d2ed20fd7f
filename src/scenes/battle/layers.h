#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace quarvel {

// The sorting orders of the battle, back to front. Floating numbers take 105 to 116.
namespace layer {
constexpr int kSky = -60;
constexpr int kHaze = -50;
constexpr int kClouds = -40;
constexpr int kLandscape = -30;
constexpr int kBattlement = -20;
constexpr int kWall = -19;
constexpr int kFloorNumber = -18;
constexpr int kStairs = -10;
constexpr int kFloorAura = 0;
constexpr int kEnemy = 10;
constexpr int kCarriedDrop = 12;
constexpr int kUnit = 13;  // what a unit wears takes 11 to 15
// The pillars and slabs stand in front of the figures, so that an enemy growing in rises out of the floor, a fallen
// unit sinks into it, and nothing reaches past the walls.
constexpr int kMasonry = 20;
constexpr int kGauge = 30;
constexpr int kSkillStrike = 50;
constexpr int kFlash = 90;
constexpr int kReward = 100;
constexpr int kCloudChest = 200;
constexpr int kCrystalBurst = Canvas::kUiOrder + 100;
constexpr int kResetWall = Canvas::kUiOrder + 500;
constexpr int kOverResetWall = kResetWall + 1;
}  // namespace layer

// A new child of `parent` that shows a sprite.
inline SpriteRenderer& addPicture(GameObject& parent, std::string name, std::string_view sprite, int order,
                                  Vec2 at = Vec2(0)) {
  GameObject& object = parent.addChild(std::move(name));
  object.setLocalPosition(at);
  return object.add<SpriteRenderer>(Sprite::get(sprite), order);
}

}  // namespace quarvel
