#include "balance/trials.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "balance/model.h"
#include "drive/autoplay.h"
#include "drive/driver.h"
#include "economy/items/inventory.h"
#include "engine/log.h"
#include "foundation/ids.h"
#include "save/counters.h"

namespace quarvel {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

constexpr double kHour = 3600;
constexpr double kLongestGame = 1000 * kHour;
constexpr double kLongestRun = 12 * kHour;
constexpr int kVisitsADay = 3;
constexpr double kVisitSeconds = 300;

[[noreturn]] void playAndExit(const Trial& trial, const fs::path& home) {
  try {
    World world{.seed = trial.seed};
    Driver driver(home, world);
    const Json result = trial.play(driver);
    if (loggedErrorCount() > 0) throw DriveError("the game has logged errors");
    std::ofstream(home / "result.json") << result;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "seed {}: {}\n", trial.seed, failure.what());
    _exit(1);
  }
  _exit(0);
}

Json toJson(const Journal& journal) {
  Json json = {{"floor_times", journal.floorTimes},
               {"kind_times", journal.kindTimes},
               {"longest_lull", journal.longestLull},
               {"longest_drought", journal.longestDrought()},
               {"best_buys", journal.bestBuys.to_ulong()},
               {"best_buys_by_awakening", journal.bestBuysByAwakening},
{"runs", Json::array()}};
  for (const Journal::Run& run : journal.runs) {
    json["runs"].push_back({{"floor", run.floor}, {"end", run.end}, {"quest_goals", run.questGoals}});
  }
  for (int id = 0; id < ItemID::kCount; ++id) json["item_levels"].push_back(ItemFuncExtends::GetItemLV(id));
  return json;
}

void playToRunAfter(Model& model, int floor) {
  if (!model.playToFloor(floor, kLongestGame) || !model.playToReset(kLongestGame)) {
    throw DriveError(fmt::format("the model does not get past floor {}", floor));
  }
}

Json lastRun(const Journal& journal) {
  const std::vector<Journal::Run>& runs = journal.runs;
  return {{"floor", runs.back().floor}, {"seconds", runs.back().end - (runs.size() > 1 ? runs.end()[-2].end : 0)}};
}

}  // namespace

std::vector<Json> runTrials(const std::vector<Trial>& trials, int jobs) {
  std::string folder = fs::temp_directory_path() / "quarvel-balance-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
  const auto homeOf = [&](std::size_t trial) { return fs::path(folder) / std::to_string(trial); };

  std::fflush(stdout);
  for (std::size_t i = 0; i < trials.size(); ++i) {
    if (std::cmp_greater_equal(i, jobs)) wait(nullptr);
    if (fork() == 0) playAndExit(trials[i], homeOf(i));
  }
  while (wait(nullptr) > 0) continue;

  std::vector<Json> results;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    results.push_back(Json::parse(std::ifstream(homeOf(i) / "result.json"), nullptr, false));
  }
  fs::remove_all(folder);
  if (std::ranges::any_of(results, &Json::is_discarded)) throw std::runtime_error("a game did not finish");
  return results;
}

Trial realClimb(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            driver.run("start");
            Autoplayer& player = autoplayer(driver);
            const Journal& journal = player.journal();
            player.playUntil([&] { return journal.timeOfFloor(floor) && !journal.runs.empty(); }, kLongestGame);
            return toJson(journal);
          }};
}

Trial modelClimb(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            model.playToReset(kLongestGame);
            if (!model.journal().timeOfFloor(floor)) model.playToFloor(floor, kLongestGame);
            return toJson(model.journal());
          }};
}

Trial realRunAfter(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            playToRunAfter(model, floor);
            model.save();
            driver.run("start");
            Autoplayer& player = autoplayer(driver);
            if (!player.playUntil([&] { return !player.journal().runs.empty(); }, kLongestRun)) {
              throw DriveError("the run does not end");
            }
            return lastRun(player.journal());
          }};
}

Trial modelRunAfter(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            playToRunAfter(model, floor);
            if (!model.playToReset(kLongestGame)) throw DriveError("the run does not end");
            return lastRun(model.journal());
          }};
}

Trial visits(uint64_t seed, int days) {
  return {seed, [days](Driver& driver) {
            driver.run("start");
            Json floors;
            for (int visit = 1; visit <= days * kVisitsADay; ++visit) {
              autoplayer(driver).play(kVisitSeconds);
              driver.away(24 * kHour / kVisitsADay - kVisitSeconds);
              if (visit % kVisitsADay == 0) floors.push_back(DataVIro81Wrapper::bestFloorOrBestFloorSum());
            }
            return floors;
          }};
}

}  // namespace quarvel
