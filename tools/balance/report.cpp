/*
 * Turns the JSON of finished climbs into a Markdown table and an SVG plot that set the real game
 * beside the model. In the table, each milestone has a measure that draws one number, or nothing,
 * from a climb, and cell() folds the numbers of all seeds into one entry. The plot draws a line
 * per climb over a logarithmic grid. The keys are those that toJson() in trials.cpp writes, with
 * times in seconds, so both must change together.
 */
#include "balance/report.h"

#include <fmt/format.h>

#include <bit>

#include "balance/model.h"

namespace quarvel {
namespace {

using Json = nlohmann::json;
// Nothing for a climb that did not get that far.
using Measure = std::function<std::optional<double>(const Json&)>;

constexpr double kMinute = 60;
constexpr double kHour = 3600;

// `aim` is printed but not compared with the result. `unit` follows the number directly, so it
// brings its own leading space.
struct Milestone {
  std::string_view name;
  std::string_view aim;
  Measure measure;
  std::string_view unit;
  int decimals = 0;
};

// A path that leads nowhere, such as an index past the end of an array, gives nothing instead of
// an error. The value is divided by the unit: 5,400 s with kMinute gives 90.
Measure field(const std::string& path, double unit = 1) {
  return [path = Json::json_pointer(path), unit](const Json& climb) -> std::optional<double> {
    if (!climb.contains(path)) return std::nullopt;
    return climb[path].get<double>() / unit;
  };
}

// Floor 1 sits at index 0, so floor 10 is read from /floor_times/9.
Measure timeOfFloor(int floor, double unit) { return field(fmt::format("/floor_times/{}", floor - 1), unit); }

Measure runOfFloor(int floor) {
  return [floor](const Json& climb) -> std::optional<double> {
    // Past this check, no match among the ended runs means that the run still going got there:
    // after two that fell short the answer is 3. Without it, a climb that never got there would be
    // given a run too.
    if (!timeOfFloor(floor, 1)(climb)) return std::nullopt;
    const Json& runs = climb["runs"];
    return std::find_if(runs.begin(), runs.end(), [floor](const Json& run) { return run["floor"] >= floor; }) -
           runs.begin() + 1;
  };
}

std::optional<double> firstQuestGoals(const Json& climb) {
  for (const Json& run : climb["runs"]) {
    // A negative count is passed over, but 0 is an answer.
    if (run["quest_goals"] >= 0) return run["quest_goals"].get<double>();
  }
  return std::nullopt;
}

std::optional<double> bestBuys(const Json& climb) { return std::popcount(climb["best_buys"].get<uint64_t>()); }

std::optional<double> itemsFound(const Json& climb) {
  return std::ranges::count_if(climb["item_levels"], [](const Json& level) { return level > 0; });
}

std::string cell(const Milestone& milestone, Climbs climbs) {
  std::vector<double> values;
  for (const Json& climb : climbs) {
    if (const auto value = milestone.measure(climb)) values.push_back(*value);
  }
  if (values.empty()) return "";
  // A median of just the seeds that got there would flatter the result.
  if (values.size() < climbs.size()) return fmt::format("only {} of {} seeds", values.size(), climbs.size());
  std::ranges::sort(values);
  // Of an even number of values this takes the upper middle one, the third of four. Argument 0
  // sets the decimals of all three numbers.
  return fmt::format("{1:.{0}f}{2} ({3:.{0}f} to {4:.{0}f})", milestone.decimals, values[values.size() / 2],
                     milestone.unit, values.front(), values.back());
}

// The plot's frame, in pixels. Hours run on a logarithmic scale.
constexpr double kLeft = 56, kRight = 700, kTop = 16, kBottom = 376;
constexpr double kFirstHour = 0.1, kLastHour = 1000, kFloors = 2500;

// Each tenfold step takes 161 pixels: 0.1 h lies at 56, 10 h at 378 and 1,000 h at 700. Hours must
// be above zero.
double plotX(double hours) {
  return kLeft + (kRight - kLeft) * std::log(hours / kFirstHour) / std::log(kLastHour / kFirstHour);
}

// SVG counts y downwards: floor 0 lies at 376 and floor 500 at 304.
double plotY(double floor) { return kBottom - (kBottom - kTop) * floor / kFloors; }

std::string label(double x, double y, std::string_view anchor, std::string_view text, std::string_view color = "#444") {
  return fmt::format("<text x='{:.0f}' y='{:.0f}' text-anchor='{}' fill='{}'>{}</text>\n", x, y, anchor, color, text);
}

std::string grid() {
  std::string svg;
  // Repeated multiplication may miss 1,000 by a rounding error. Twice the last hour as the bound
  // keeps that line and still stops before 10,000.
  for (double hours = kFirstHour; hours < 2 * kLastHour; hours *= 10) {
    svg += fmt::format("<path d='M{:.0f} {}V{}' stroke='#ddd'/>\n", plotX(hours), kTop, kBottom);
    svg += label(plotX(hours), kBottom + 18, "middle", fmt::format("{:g}", hours));
  }
  for (int floor = 0; floor <= kFloors; floor += 500) {
    svg += fmt::format("<path d='M{} {:.0f}H{}' stroke='#ddd'/>\n", kLeft, plotY(floor), kRight);
    svg += label(kLeft - 8, plotY(floor) + 4, "end", std::to_string(floor));
  }
  return svg + label((kLeft + kRight) / 2, kBottom + 38, "middle", "hours of play");
}

std::string lines(Climbs climbs, std::string_view color) {
  constexpr std::size_t kFloorsPerPoint = 10;
  std::string svg;
  for (const Json& climb : climbs) {
    svg += fmt::format("<polyline fill='none' stroke='{}' stroke-opacity='0.6' stroke-width='1.5' points='", color);
    for (std::size_t floor = kFloorsPerPoint; floor <= climb["floor_times"].size(); floor += kFloorsPerPoint) {
      const double hours = climb["floor_times"][floor - 1].get<double>() / kHour;
      // Earlier points would fall left of the frame.
      if (hours >= kFirstHour) svg += fmt::format("{:.1f},{:.1f} ", plotX(hours), plotY(static_cast<double>(floor)));
    }
    svg += "'/>\n";
  }
  return svg;
}

}  // namespace

std::string paceTable(Climbs real, Climbs model) {
  const Milestone milestones[] = {
      {"first soldier", "under 60 s", field("/kind_times/0"), " s"},
      {"floor 10", "under 3 min", timeOfFloor(10, kMinute), " min", 1},
      {"floor 50", "8 to 25 min", timeOfFloor(50, kMinute), " min", 1},
      {"first reset", "45 to 120 min", field("/runs/0/end", kMinute), " min"},
      {"its floor", "100 to 160", field("/runs/0/floor")},
      {"run that reaches floor 200", "6 at most", runOfFloor(200)},
      {"floor 500", "8 to 30 h", timeOfFloor(500, kHour), " h", 1},
      {"floor 1,000", "30 to 120 h", timeOfFloor(1000, kHour), " h", 1},
      {"the top", "200 to 800 h", timeOfFloor(Model::kTopFloor, kHour), " h"},
      {"first run: longest wait for a purchase or a floor", "under 5 min", field("/longest_lull", kMinute), " min", 1},
      {"most runs in a row without a new best floor", "under 10", field("/longest_drought")},
      {"goals met in the first quest", "1 at least", firstQuestGoals},
      {"soldier kinds that were the best buy", "32 at the top", bestBuys},
      {"best buys at soldier levels from 1,000", "some", field("/best_buys_by_awakening/1")},
      {"and from 10,000", "some", field("/best_buys_by_awakening/2")},
      {"items found", "70 at the top", itemsFound},
  };
  std::string table = "| milestone | aim | real game | model |\n|---|---|---|---|\n";
  for (const Milestone& milestone : milestones) {
    table += fmt::format("| {} | {} | {} | {} |\n", milestone.name, milestone.aim, cell(milestone, real),
                         cell(milestone, model));
  }
  return table;
}

std::string pacePlot(Climbs real, Climbs model) {
  constexpr std::string_view kRealColor = "#d1495b", kModelColor = "#30638e";
  // SVG paints in order, so the real game's lines lie over the model's.
  return "<svg xmlns='http://www.w3.org/2000/svg' width='730' height='424' font-family='sans-serif' font-size='13'>\n"
         "<rect width='730' height='424' fill='#fff'/>\n" +
         grid() + lines(model, kModelColor) + lines(real, kRealColor) +
         label(kLeft + 12, kTop + 20, "start", "best floor") +
         label(kLeft + 12, kTop + 40, "start", "real game", kRealColor) +
         label(kLeft + 12, kTop + 58, "start", "model", kModelColor) + "</svg>\n";
}

}  // namespace quarvel
