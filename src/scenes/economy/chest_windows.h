/*
 * Declares the builders of the item window and the gold chest window.
 */
#pragma once

namespace quarvel {

class GameObject;
class GoldItemGetWindow;
class ItemGetWindow;

ItemGetWindow& buildItemWindow(GameObject& parent);
GoldItemGetWindow& buildGoldChestWindow(GameObject& parent);

}  // namespace quarvel
