#pragma once

#include "engine/scene/game_object.h"

namespace quarvel {

// The one scene tree of the program, and the lists through which its live components get their callbacks. Within a
// pass, components are called in the order in which they became live.
class Scene {
 public:
  // Always active. What hangs directly under it lasts until it is destroyed or the program quits.
  static GameObject& root();

 private:
  friend class Application;
  friend class Component;
  friend class GameObject;

  static void enlist(Component& component);
  static void delist(Component& component);
  static void decline(Component& component, Component::Pass pass);
  static void destroyLater(GameObject& object);

  static void runStarts();
  static void runFixedStep();
  static void runUpdate();
  static void runLateUpdate();
  static void run(Component::Pass pass, void (Component::*callback)());
  static void sendPause(bool paused);
  static void sendFocus(bool focused);
  static void sendQuit();
  template <class Send>
  static void broadcast(Send send);
  static void flushDestroyed();
};

}  // namespace quarvel
