// quarvel-balance measures the pace of the game with the tables in assets/tables/: see docs/balance.md.

#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "balance/model.h"
#include "balance/report.h"
#include "balance/trials.h"

namespace quarvel {
namespace {

using Json = nlohmann::json;

constexpr int kCheckedFloors[] = {100, 500, 1000, 2000, 2450};
constexpr int kVisitingDays = 14;

struct Options {
  int seeds = 5;
  int jobs = 3;
  int realTo = 1000;
  int modelTo = Model::kTopFloor;
  std::vector<std::string> parts = {"pace", "check", "visits"};
  std::string plotFile;
  std::string jsonFile;
};

void write(const std::string& file, const std::string& text) {
  // An empty name means that the file was not asked for. The flush pushes the text out before the
  // stream is tested, so a full disk is noticed here as well.
  if (!file.empty() && !(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file);
}

void measurePace(const Options& options) {
  const auto climbs = [&](Trial (*climb)(uint64_t, int), int floor) {
    std::vector<Trial> trials;
    // Seeds count from 1, so a larger number of seeds repeats the same games and adds new ones.
    // Floor 0 leaves the list empty, and that kind of game is not played.
    for (int seed = 1; seed <= options.seeds && floor > 0; ++seed) trials.push_back(climb(seed, floor));
    return runTrials(trials, options.jobs);
  };
  const std::vector<Json> real = climbs(realClimb, options.realTo), model = climbs(modelClimb, options.modelTo);
  // Printed before the files are written, so a path that cannot be written does not cost the
  // table.
  fmt::print("{}\n", paceTable(real, model));
  write(options.plotFile, pacePlot(real, model));
  write(options.jsonFile, Json{{"real", real}, {"model", model}}.dump());
}

// The runs of the first seed in full, and by how much those of all seeds differ.
void checkModel(const Options& options) {
  const auto describe = [](const Json& run) {
    return fmt::format("{}, then {} in {:.0f} min", run["early_floor"].get<int>(), run["floor"].get<int>(),
                       run["seconds"].get<double>() / 60);
  };
  fmt::print("| the run after floor | model: floor after 10 min, last floor | real game | last floors differ, % |\n");
  fmt::print("|---|---|---|---|\n");
  for (const int floor : kCheckedFloors) {
    std::vector<Trial> trials;
    for (int seed = 1; seed <= options.seeds; ++seed) {
      // The model goes first and the real game second, so in the results even places are the
      // model's and odd ones the real game's. The loop over the gaps and the table row both rely
      // on this order.
      trials.insert(trials.end(), {modelRunAfter(seed, floor), realRunAfter(seed, floor)});
    }
    const std::vector<Json> runs = runTrials(trials, options.jobs);
    std::vector<double> gaps;
    for (std::size_t i = 0; i < runs.size(); i += 2) {
      // The real game measured against the model: last floors of 210 and 200 give +5.0, so a
      // positive gap means that the model fell short.
      gaps.push_back(100 * (runs[i + 1]["floor"].get<double>() / runs[i]["floor"].get<double>() - 1));
    }
    fmt::print("| {} | {} | {} | {:+.1f} |\n", floor, describe(runs[0]), describe(runs[1]), fmt::join(gaps, ", "));
  }
  fmt::print("\n");
}

void measureVisits() {
  // A single trial has no use for more jobs, and its only result is the list of floors.
  const std::vector<int> floors = runTrials({visits(1, kVisitingDays)}, 1).front();
  fmt::print("Three visits a day, best floor day by day: {}\n", fmt::join(floors, ", "));
}

int balance(int argc, char** argv) {
  Options options;
  CLI::App app("Measures the pace of Quarvel, in the real game and in a coarse model.");
  app.option_defaults()->always_capture_default();
  // The check takes its own copy of the defaults before parsing, so these are also the permitted
  // names. A new part has to be added to the defaults in Options and to the calls at the end of
  // this function.
  app.add_option("parts", options.parts, "What to measure")->check(CLI::IsMember(options.parts));
  app.add_option("--seeds", options.seeds, "Games of each kind")->check(CLI::PositiveNumber);
  app.add_option("--jobs", options.jobs, "Games at a time")->check(CLI::PositiveNumber);
  const CLI::Range floors(0, Model::kTopFloor);
  app.add_option("--real-to", options.realTo, "The floor to which the real game is played; 0: not at all")
      ->check(floors);
  app.add_option("--model-to", options.modelTo, "The same for the model")->check(floors);
  app.add_option("--plot", options.plotFile, "Draw floor against hours into this SVG file");
  app.add_option("--json", options.jsonFile, "Write every game's floors, runs and items into this file");
  // Returns from this function at once on --help or a wrong argument, with CLI11's exit code.
  CLI11_PARSE(app, argc, argv);

  // The parts run in the order below, whatever order they were named in, and a part named twice
  // runs once.
  const auto wants = [&](std::string_view part) { return std::ranges::count(options.parts, part) > 0; };
  if (wants("pace")) measurePace(options);
  if (wants("check")) checkModel(options);
  if (wants("visits")) measureVisits();
  return 0;
}

}  // namespace
}  // namespace quarvel

int main(int argc, char** argv) {
  try {
    // Failures such as an unwritable file arrive here as exceptions and become one line on stderr
    // and exit code 1.
    return quarvel::balance(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "quarvel-balance: " << failure.what() << '\n';
    return 1;
  }
}
