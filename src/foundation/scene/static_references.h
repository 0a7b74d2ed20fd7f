#pragma once

namespace quarvel {

class KakeraParameMane;
class MainParameMana;

// Where everything finds the economy hub and the item-level service. The scene fills it in and start-up publishes it.
struct StaticMana {
  static inline StaticMana* inst = nullptr;

  MainParameMana* mainParaMana = nullptr;
  KakeraParameMane* kakeraParameMane = nullptr;

  void InitInst() { inst = this; }
};

}  // namespace quarvel
