#pragma once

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
};

}  // namespace quarvel
