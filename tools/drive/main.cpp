// quarvel-drive plays the real game from a script, with no display and on simulated clocks: see README.md here.
// Each launch of the game is a child process, so that a relaunch finds nothing but what was saved.

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/commands.h"
#include "engine/log.h"

namespace quarvel {
namespace {

// In memory that every launch shares.
struct Progress {
  World world;
  // Index of the command being played. The child moves it on and the parent reads it to know where
  // the launch ended.
  size_t line = 0;
  // Set once a failure has been printed, which lets the parent tell that from a crash.
  bool reported = false;
};

using Lines = std::vector<std::string_view>;

// The empty result marks a line without a command, which play() skips between launches.
std::string commandOf(std::string_view line) {
  Arguments arguments(line);
  return arguments.empty() ? "" : arguments.word();
}

// Counts lines from 1 for the reader and returns the exit status, so callers can return it
// directly.
int fail(const Lines& lines, Progress& progress, std::string_view why) {
  const std::string_view line = progress.line < lines.size() ? lines[progress.line] : "(the end)";
  fmt::print(stderr, "line {}: {}: {}\n", progress.line + 1, line, why);
  progress.reported = true;
  return 1;
}

// Plays up to the next `kill` or `relaunch`, or to the end.
int playOneLaunch(const std::filesystem::path& home, const Lines& lines, Progress& progress) {
  try {
    Driver driver(home, progress.world);
    // Stops on `relaunch` without passing it, since the parent has to see it to allow a new
    // launch.
    for (; progress.line < lines.size() && commandOf(lines[progress.line]) != "relaunch"; ++progress.line) {
      if (commandOf(lines[progress.line]) == "kill") {
        // Nothing runs after _exit, so the line must move on first or the parent would find `kill`
        // again.
        ++progress.line;
        // Skips destructors, exit handlers and driver.quit(), so the game gets no chance to save
        // on its way out. Buffered output would be lost too, hence the flush after each command.
        _exit(0);
      }
      runCommand(driver, lines[progress.line]);
      std::fflush(stdout);
      // The line stays on the monkey's command, so that the next launch resumes it.
      if (progress.world.monkeySecondsLeft > 0) return 0;
    }
    driver.quit();
    return 0;
  } catch (const std::exception& failure) {
    return fail(lines, progress, failure.what());
  }
}

int play(const std::filesystem::path& home, const Lines& lines, Progress& progress) {
  while (true) {
    const pid_t game = fork();
    // The child must end here and not return into the parent's loop.
    if (game == 0) std::exit(playOneLaunch(home, lines, progress));
    // Stays nonzero if waitpid fails, which then counts as a failure.
    int status = -1;
    waitpid(game, &status, 0);
    if (status != 0) return progress.reported ? 1 : fail(lines, progress, "the game crashed");
    if (progress.world.monkeySecondsLeft > 0) continue;  // The same command goes on in a new launch.

    while (progress.line < lines.size() && commandOf(lines[progress.line]).empty()) ++progress.line;
    if (progress.line == lines.size()) return 0;
    // Only `kill` leaves another command here, as a launch otherwise ends at `relaunch` or after
    // the last line.
    if (commandOf(lines[progress.line]) != "relaunch") return fail(lines, progress, "the game is not running");
    ++progress.line;
  }
}

std::string readScript(const std::string& path) {
  std::ifstream file(path);
  // For "-" the file need not open, as standard input is read instead.
  if (path != "-" && !file) throw std::runtime_error("cannot read the script " + path);
  return {std::istreambuf_iterator<char>(path == "-" ? std::cin : file), {}};
}

int drive(int argc, char** argv) {
  // Ordinary memory would be copied by fork and the child's changes lost. This mapping stays
  // common to the parent and each launch, and construct_at gives it its default values before the
  // options overwrite some of them.
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Progress& progress = *std::construct_at(static_cast<Progress*>(shared));

  std::string home, language = "en", scriptPath;
  bool verbose = false;
  CLI::App app("Plays Quarvel from a script, with no display and on simulated clocks.");
  app.add_option("--home", home, "The home folder; by default a fresh one that is removed afterwards");
  app.add_option("--seed", progress.world.seed, "The random seed");
  app.add_option("--time", progress.world.unixTime, "The Unix time at launch");
  app.add_option("--language", language, "The device's language")
      ->check(CLI::IsMember({"ja", "en", "zh-Hans", "zh-Hant", "ko", "es", "id", "fr"}));
  app.add_flag("--verbose", verbose, "Print the game's information log too");
  app.add_option("script", scriptPath, "The script, or - for standard input")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& request) {
    return app.exit(request);
  } catch (const CLI::ParseError& refusal) {
    std::cerr << "quarvel-drive: " << refusal.what() << " (--help lists the options)\n";
    return 1;
  }
  progress.world.language = platform::languageOfLocale(language);
  setLogVerbose(verbose);

  // The lines are views into this string, so it has to outlive play().
  const std::string script = readScript(scriptPath);
  if (!home.empty()) return play(home, splitLines(script), progress);

  home = std::filesystem::temp_directory_path() / "quarvel-drive-XXXXXX";
  // mkdtemp replaces the X's in place, so `home` then holds the real folder's name.
  if (!mkdtemp(home.data())) throw std::runtime_error("cannot make the folder " + home);
  const int status = play(home, splitLines(script), progress);
  std::filesystem::remove_all(home);
  return status;
}

}  // namespace
}  // namespace quarvel

int main(int argc, char** argv) {
  try {
    return quarvel::drive(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "quarvel-drive: " << failure.what() << '\n';
    return 1;
  }
}
