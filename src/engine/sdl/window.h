#pragma once

#include <functional>
#include <memory>
#include <string>

namespace quarvel {

class Sprite;

// The desktop window with its sound, and the loop that runs frames in real time. Minimising it pauses the
// application; closing it, SIGINT, SIGTERM and SIGHUP ask it to quit. There is one at a time.
class Window {
 public:
  // No display is a FatalError.
  Window(const std::string& title, const Sprite& icon);
  ~Window();

  // Until the application is asked to quit.
  void run(const std::function<void()>& beforeFrame);

  static void setClipboardText(const std::string& text);

  // A box with a message and a button, for a failure that no window shows: it waits until the player closes it.
  // False when there is no display to show it on.
  static bool showErrorBox(const std::string& title, const std::string& message);

 private:
  struct Internals;

  std::unique_ptr<Internals> internals_;
};

}  // namespace quarvel
