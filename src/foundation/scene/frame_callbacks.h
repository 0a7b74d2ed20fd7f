#pragma once

#include <functional>
#include <string_view>

namespace quarvel {

// A plain object that wants frame callbacks without being part of the scene.
class GeneralUPDOne {
 public:
  virtual ~GeneralUPDOne() = default;
  virtual void UPD(float timeDeltaTime) = 0;
  virtual void LUPD() {}
  virtual void OnAppPause(bool /*isPaused*/) {}

 protected:
  GeneralUPDOne() = default;
};

// Calls registered objects, each once and in order of registration, from a scene object that it makes on first use.
// There is no removal: an object must live as long as frames run.
struct GeneralUPDMana {
  // From the next frame on.
  static void AddUPD(GeneralUPDOne* t);
  static void AddLUPD(GeneralUPDOne* t);
  static void AddOnAppPause(GeneralUPDOne* t);
};

// The same for loose actions, and the way onto the main thread for other threads.
struct QORUpdate {
  // Says when two queued actions are the same: one method of one object. `method` must be a literal.
  struct ActionKey {
    const void* target;
    std::string_view method;
    bool operator==(const ActionKey&) const = default;
  };

  // No duplicate check and no removal.
  static void AddUPD(std::function<void()> func);
  static void AddLUPD(std::function<void()> func);
  static void AddOnAppPause(std::function<void(bool)> func);

  // Runs `func` once at the next frame, before the per-frame actions, unless one with the same key is waiting.
  // Any thread may call this once the main thread has used QORUpdate, which start-up does.
  static void AddMainThreadRunFunction(ActionKey key, std::function<void()> func);
};

// Holds the quit flag, at which the main loop and all long-running tasks stop.
class LifeApp {
 public:
  // Starts listening for the application's end.
  static void SetSingletonInst();
  static bool IsQuit() { return isQuit; }

  static inline bool isQuit = false;
};

}  // namespace quarvel
