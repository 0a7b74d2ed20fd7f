/*
 * Plays games in child processes and gathers what they measured as JSON. The functions at the end
 * build trials, each a seed and a function that plays on a Driver, and runTrials() forks a child
 * for each one. A child hands its result back through result.json in its own folder, since memory
 * is not shared after the fork. Climbs return the whole journal, the two RunAfter trials a single
 * run, and visits() a floor for each day.
 */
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
constexpr double kProgressHours = 20;
constexpr double kTimedBattleSeconds = 600;
constexpr int kVisitsADay = 3;
// The stay, in seconds of play, of each of the day's visits.
constexpr double kVisitSeconds = 300;

// The child must not return, or it would go on with the parent's loop and fork trials itself.
// _exit() also skips the exit handlers and buffers inherited from the parent.
[[noreturn]] void playAndExit(const Trial& trial, const fs::path& home) {
  try {
    World world{.seed = trial.seed};
    Driver driver(home, world);
    const Json result = trial.play(driver);
    if (loggedErrorCount() > 0) throw DriveError("the game has logged errors");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // _exit(), which would not flush it.
    std::ofstream(home / "result.json") << result;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "seed {}: {}\n", trial.seed, failure.what());
    _exit(1);
  }
  _exit(0);
}

// Item levels come from the game and not from the journal, so this must run in the trial's own
// process, after the play. `runs` starts as an array so that a climb without a reset gives an
// empty list and not null.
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

// Leaves the model at the start of the run after the one that reached the floor. Both limits count
// from the start of play, so the two calls share the 1,000 hours.
void playToRunAfter(Model& model, int floor) {
  if (!model.playToFloor(floor, kLongestGame) || !model.playToReset(kLongestGame)) {
    throw DriveError(fmt::format("the model does not get past floor {}", floor));
  }
}

// `playFor` stops early at the reset, and gives the floor at which it has stopped.
Json measureRun(const Journal& journal, const std::function<int(double seconds)>& playFor) {
  const std::size_t before = journal.runs.size();
  const int earlyFloor = playFor(kTimedBattleSeconds);
  // Skipped if the run ended during the early look, as a further call could play into the next
  // run.
  if (journal.runs.size() == before) playFor(kLongestRun);
  if (journal.runs.size() == before) throw DriveError("the run does not end");
  const Journal::Run& run = journal.runs.back();
  return {{"floor", run.floor},
          {"seconds", run.end - (before > 0 ? journal.runs[before - 1].end : 0)},
          {"early_floor", earlyFloor}};
}

}  // namespace

std::vector<Json> runTrials(const std::vector<Trial>& trials, int jobs) {
  std::string folder = fs::temp_directory_path() / "quarvel-balance-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make the folder " + folder);
  const auto homeOf = [&](std::size_t trial) { return fs::path(folder) / std::to_string(trial); };

  std::fflush(stdout);
  for (std::size_t i = 0; i < trials.size(); ++i) {
    // With 4 jobs, trials 0 to 3 start at once and trial 4 waits until some child has ended.
    if (std::cmp_greater_equal(i, jobs)) wait(nullptr);
    if (fork() == 0) playAndExit(trials[i], homeOf(i));
  }
  while (wait(nullptr) > 0) continue;

  std::vector<Json> results;
  results.reserve(trials.size());
  for (std::size_t i = 0; i < trials.size(); ++i) {
    // A missing or broken file gives a discarded value instead of throwing, so the folder is
    // removed before the failure is reported.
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
            // The floor alone is not enough: the climb also goes on until its first reset.
            const auto isThere = [&] { return journal.timeOfFloor(floor) && !journal.runs.empty(); };
            // A climb to the top takes some twenty minutes, so it says how far it has come.
            for (double hours = kProgressHours; !player.playUntil(isThere, kProgressHours * kHour);
                 hours += kProgressHours) {
              fmt::print(stderr, "seed {}: floor {} after {} h and {} runs, at most {} in a row without a record\n",
                         driver.world().seed, journal.floorTimes.size(), hours, journal.runs.size(),
                         journal.longestDrought());
              // Gives up after 50 stretches of 20 hours. The journal is still returned, and the
              // report counts the seed as one that fell short.
              if (hours * kHour >= kLongestGame) break;
            }
            return toJson(journal);
          }};
}

Trial modelClimb(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            model.playToReset(kLongestGame);
            // Without the check, a first run that had already passed the floor would be followed
            // by a needless second climb.
            if (!model.journal().timeOfFloor(floor)) model.playToFloor(floor, kLongestGame);
            return toJson(model.journal());
          }};
}

Trial realRunAfter(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            playToRunAfter(model, floor);
            // Must come before the start, so that the real game goes on from the model's save.
            model.save();
            driver.run("start");
            Autoplayer& player = autoplayer(driver);
            return measureRun(player.journal(), [&](double seconds) {
              player.playUntil([&] { return !player.journal().runs.empty(); }, seconds);
              return DataVIro81Wrapper::bestFloor_bfo0();
            });
          }};
}

Trial modelRunAfter(uint64_t seed, int floor) {
  return {seed, [floor](Driver& driver) {
            Model model(gameForModel(driver));
            playToRunAfter(model, floor);
            return measureRun(model.journal(), [&](double seconds) {
              // The limit is a total, so the time already played is added.
              model.playToReset(model.now() + seconds);
              return model.floor();
            });
          }};
}

Trial visits(uint64_t seed, int days) {
  return {seed, [days](Driver& driver) {
            driver.run("start");
            Json floors;
            for (int visit = 1; visit <= days * kVisitsADay; ++visit) {
              autoplayer(driver).play(kVisitSeconds);
              // Three visits a day leave 28,800 s from one to the next, of which 28,500 are spent
              // away.
              driver.away(24 * kHour / kVisitsADay - kVisitSeconds);
              if (visit % kVisitsADay == 0) floors.push_back(DataVIro81Wrapper::bestFloorOrBestFloorSum());
            }
            return floors;
          }};
}

}  // namespace quarvel
