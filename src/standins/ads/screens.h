#pragma once

#include <functional>

#include "engine/scene/game_object.h"

// What the local advertising services put on the screen. Each has a canvas of its own, over the whole game.
namespace quarvel {

// The picture that stands in for a video. It takes all input while the game goes on beneath it. `onFinished` runs when
// its countdown ends, and `onClosed` when the player leaves, before that or after.
void showLocalVideo(float seconds, std::function<void()> onFinished, std::function<void(bool finished)> onClosed);

// A strip of that many device pixels across the top, until the object is destroyed.
GameObject& showLocalBanner(float height);

// It stays until one of its two buttons is pressed.
void showConsentForm(std::function<void(bool accepted)> onAnswer);

}  // namespace quarvel
