#pragma once

#include <atomic>

namespace quarvel {

// The frame loop and the life of the program. The window, the scripted driver and the tests each call `frame` from a
// loop of their own, and so decide how fast time passes.
//
// A frame runs: pointer events, first starts, fixed steps, waiting tasks, updates, tweens, late updates, the tasks
// that wait for those, and last the destruction of objects.
class Application {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // One frame, `elapsed` real seconds after the previous one.
  static void frame(double elapsed = kFrameSeconds);
  // Frames of the usual length for that long.
  static void runFor(double seconds);
  // Real time that passes with no frame, as while paused.
  static void passRealTime(double seconds);

  static void setPaused(bool value);
  static void setFocused(bool value);
  static bool isPaused();

  // Asks the loop to end after this frame.
  static void requestQuit();
  static bool isQuitRequested();
  // Tells every component that the program quits, then disables and destroys the scene.
  static void shutDown();

  // Keeps the display from sleeping. The window reads it.
  static inline bool keepScreenAwake = false;

  // Set by the game once its saves are loaded. A quit signal that the main loop has left untaken too long calls it
  // from the signal thread, just before it ends the program: it writes what it can now, without the main thread and
  // without waiting, and is false when it could not because a save is under way.
  static inline std::atomic<bool (*)()> saveAtOnce = nullptr;
};

}  // namespace quarvel
