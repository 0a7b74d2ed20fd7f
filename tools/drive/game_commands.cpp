/*
 * Gathers the commands that know the game's rules in one table, pairing each word of the script
 * with a function that takes the driver and the rest of the line. `start` is defined here: it taps
 * through the title and waits for the battle.
 */
#include "app/title/title_buttons.h"
#include "battle/main_game.h"
#include "drive/autoplay.h"
#include "drive/battle_commands.h"
#include "drive/commands.h"
#include "drive/economy_commands.h"
#include "drive/monkey.h"
#include "drive/spoil_save.h"
#include "drive/video_commands.h"
#include "screens/overlays/fade_layer.h"

namespace quarvel {
namespace {

constexpr Vec2 kBareTitleSpot(360, 760);

void start(Driver& driver, Arguments&) {
  const GameScene& scene = driver.scene();
  // The condition itself taps, and the frames of those taps do not count towards the time limit.
  driver.waitUntil(
      [&] {
        // The title may let a tap go by while it is still converting an old save.
        if (TitleMana::GetTitleType() == TitleMana::TitleType::画面タップ可能) driver.tap(kBareTitleSpot);
        return scene.game->activeInHierarchy();
      },
      "the title to take a tap");
  // An active game scene is not enough: the battle must have started and the transition must be
  // over.
  driver.waitUntil([&] { return scene.mainGame->gameStartOn && !SeniLayerMana::IsSeniOpen(); }, "the battle");
}

constexpr Command kGameCommands[] = {
    {"start", start},
    {"give", give},
    {"reach", reach},
    {"autoplay", autoplay},
    {"autoplay-until", autoplayUntil},
    {"skip-to", skipTo},
    {"monkey", monkey},
    {"spoil-save", spoilSave},
    {"tap-cloud-chest", tapCloudChest},
};

}  // namespace

std::span<const Command> gameCommands() { return kGameCommands; }

}  // namespace quarvel
