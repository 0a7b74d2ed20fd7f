#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>
#include <random>

#include "app/error_popups.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/sprite.h"
#include "engine/sdl/media.h"
#include "engine/sdl/quit_signals.h"
#include "engine/sdl/window.h"
#include "foundation/text/localisation.h"
#include "platform/device/device.h"
#include "platform/storage/folders.h"
#include "save/records/save_data.h"
#include "scenes/game_scene.h"
#include "standins/services.h"

namespace quarvel {
namespace {

void play(const std::filesystem::path& homeFolder) {
  const platform::Home home(homeFolder);
  Services services;
  setUpMedia(platform::assetsFolder());
  Random::seed(std::random_device()());
  {
    Window window("Quarvel", *Sprite::get("ui/app_icon"));
    platform::device().share = [](const platform::Share& share) { Window::setClipboardText(share.text); };

    buildGame();
    window.run([&services] { services.poll(); });
    Application::shutDown();
  }
  // The window that told of it has closed. From here on a quit signal ends the game as it would any program: the
  // box goes with it.
  // After a quit signal the warning in the log says it: the box would hold the end until someone answers it.
  if (SaveManaStaticCommonClass::IsOnesSaveError() && !QuitSignals::received()) {
    Window::showErrorBox("Quarvel", ErrorInfoPopWindow::lastShown);
  }
}

int run(int argc, char** argv) {
  std::string home;
  bool verbose = false;
  CLI::App app("Quarvel: an idle climb of 2,500 floors.");
  const CLI::Option* homeOption = app.add_option(
      "--home", home,
      "The folder of the saves and the settings; by default $XDG_DATA_HOME/quarvel, or ~/.local/share/quarvel when "
      "XDG_DATA_HOME is unset or relative");
  app.add_flag("--verbose", verbose,
               "Log what the game is doing too, not only warnings and errors (to standard error)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& refusal) {
    // One line, as for every other failure to start.
    std::cerr << "quarvel: " << refusal.what() << " (--help lists the options)\n";
    return 1;
  }
  setLogVerbose(verbose);
  if (homeOption->count() > 0 && home.empty()) throw std::runtime_error("--home names no folder");
  play(home.empty() ? platform::Home::defaultFolder() : std::filesystem::path(home));
  return 0;
}

}  // namespace

// A player who starts the game from a menu never sees standard error.
void showRefusal(const std::string& why) {
  std::string title = "Quarvel cannot start";  // in English when the texts themselves are what is missing
  try {
    title = L::gTMP_FirstRunApp("起動できません");
  } catch (const std::exception& failure) {
    std::cerr << "quarvel: " << failure.what() << '\n';
  }
  Window::showErrorBox(title, why);
}

}  // namespace quarvel

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // A closed terminal or connection must not end the game unsaved.
  try {
    return quarvel::run(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "quarvel: " << failure.what() << '\n';
    quarvel::showRefusal(failure.what());
    return 1;
  }
}
