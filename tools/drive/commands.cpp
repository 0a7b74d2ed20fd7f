/*
 * Turns lines of a script into calls on the driver. runCommand() wraps a line in Arguments, looks
 * its first word up and lets the command take the rest from left to right, so the order of the
 * reads in a command is its syntax. Failures are thrown as DriveError. Commands that wait for a
 * state share repeatUntil(), which reads an Expectation from the line and tests it against a fresh
 * game state between pauses.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/state.h"
#include "engine/render/capture.h"
#include "platform/device/settings.h"

namespace quarvel {
namespace {

using Json = nlohmann::json;

std::string_view trimmed(std::string_view text) {
  // The carriage return is among the blanks, so scripts with Windows line ends work too. A text of
  // nothing but blanks gives an empty view.
  const size_t first = text.find_first_not_of(" \t\r");
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// A long double holds the exponents of the game's big numbers.
std::optional<long double> toNumber(const std::string& text) {
  char* end = nullptr;
  const long double number = std::strtold(text.c_str(), &end);
  // The whole text must be a number: "12" is one, "12x" and an empty text are not.
  return !text.empty() && *end == '\0' ? std::optional(number) : std::nullopt;
}

// Printed on a single line. Bytes that are not valid UTF-8 are replaced, where the default would
// be to throw.
void print(const Json& json) { fmt::print("{}\n", json.dump(-1, ' ', false, Json::error_handler_t::replace)); }

Json toJson(const std::vector<Widget>& widgets) {
  Json list = Json::array();
  for (const Widget& widget : widgets) {
    const Rect& r = widget.rect;
    Json& entry = list.emplace_back(
        Json{{"name", widget.object->name()},
             {"text", widget.text},
             {"rect", {std::lround(r.min.x), std::lround(r.min.y), std::lround(r.width()), std::lround(r.height())}}});
    if (widget.overflow) entry["overflow"] = true;
  }
  return list;
}

void printUi(Driver& driver, Arguments&) {
  driver.scene();
  const VisibleUi ui = inspectUi();
  print({{"texts", toJson(ui.texts)}, {"buttons", toJson(ui.buttons)}});
}

void printLines(Driver& driver, Arguments&) {
  driver.scene();
  Json texts = Json::array();
  for (const Widget& text : inspectUi().texts)
    texts.push_back({{"name", text.object->name()}, {"lines", linesOf(text)}});
  print({{"lines", texts}});
}

void shot(Driver& driver, Arguments& arguments) {
  driver.scene();
  const std::string png = Capture::png(Capture::screen().value());
  // Without the flush, a write that fails could go unnoticed until the stream is destroyed, after
  // the check.
  if (!(std::ofstream(arguments.text(), std::ios::binary) << png << std::flush)) throw DriveError("cannot write it");
}

template <class Value>
bool holds(const Value& actual, const std::string& comparison, const Value& expected) {
  if (comparison == "==") return actual == expected;
  if (comparison == "!=") return actual != expected;
  if (comparison == "<") return actual < expected;
  if (comparison == "<=") return actual <= expected;
  if (comparison == ">") return actual > expected;
  if (comparison == ">=") return actual >= expected;
  throw DriveError("unknown comparison " + comparison);
}

// "KEY OP VALUE". A dot in the key reaches into a list or a map: soldier_levels.0. What a map lacks counts as 0.
class Expectation {
 public:
  // The members are initialised in the order of their declaration, which must stay key,
  // comparison, value to match the line. The value takes all that is left, so it may contain
  // spaces and has to come last.
  explicit Expectation(Arguments& arguments)
      : key_(arguments.word()), comparison_(arguments.word()), expected_(arguments.text()) {}

  std::string actual(Driver& driver) const {
    const Json state = gameState(driver);
    const size_t dot = key_.find('.');
    if (!state.contains(key_.substr(0, dot))) throw DriveError("the state has no such key");
    Json value = state[key_.substr(0, dot)];
    if (dot != std::string::npos) {
      // "soldier_levels.0" becomes the key "soldier_levels" and the pointer "/0". Only the first
      // dot splits.
      const Json::json_pointer inner("/" + key_.substr(dot + 1));
      value = value.contains(inner) ? Json(value[inner]) : Json(0);
    }
    // Strings come without their JSON quotes, so that a script can write the expected value bare.
    return value.is_string() ? value.get<std::string>() : value.dump();
  }

  bool isMetBy(const std::string& actual) const {
    const auto left = toNumber(actual), right = toNumber(expected_);
    // Numbers are compared as such when both sides are numbers, so "10" is greater than "9" and
    // "1.0" equals "1". Otherwise the texts are compared character by character, where "10" would
    // be less than "9".
    return left && right ? holds(*left, comparison_, *right) : holds(actual, comparison_, expected_);
  }

 private:
  std::string key_, comparison_, expected_;
};

void expect(Driver& driver, Arguments& arguments) {
  const Expectation expectation(arguments);
  if (const std::string actual = expectation.actual(driver); !expectation.isMetBy(actual)) {
    throw DriveError("it is " + actual);
  }
}

void waitFor(Driver& driver, Arguments& arguments) {
  repeatUntil(driver, arguments, 0.1, [&](double seconds) { driver.wait(seconds); });
}

void tapUntil(Driver& driver, Arguments& arguments) {
  const Vec2 point = arguments.point();
  // The point has been taken from the line already; the seconds and the expectation follow it.
  repeatUntil(driver, arguments, 0.5, [&](double seconds) {
    driver.tap(point);
    driver.wait(seconds);
  });
}

bool isShown(Driver& driver, const std::string& text) {
  driver.scene();
  // Part of a widget's text is enough, but the match must lie within a single widget.
  return std::ranges::any_of(inspectUi().texts,
                             [&](const Widget& widget) { return widget.text.find(text) != std::string::npos; });
}

void expectText(Driver& driver, Arguments& arguments) {
  if (isShown(driver, arguments.text())) return;
  std::string shown;
  for (const Widget& widget : inspectUi().texts) shown += " [" + widget.text + "]";
  throw DriveError("the visible texts are" + shown);
}

void expectNoText(Driver& driver, Arguments& arguments) {
  if (isShown(driver, arguments.text())) throw DriveError("it is visible");
}

void expectButton(Driver& driver, Arguments& arguments) {
  if (!driver.findButton(arguments.text())) throw DriveError("no such button can be pressed");
}

void expectNoButton(Driver& driver, Arguments& arguments) {
  if (driver.findButton(arguments.text())) throw DriveError("it can be pressed");
}

void waitForButton(Driver& driver, Arguments& arguments) {
  const double seconds = arguments.number();
  const std::string name = arguments.text();
  driver.waitUntil([&] { return driver.findButton(name).has_value(); }, "the button", seconds);
}

void drag(Driver& driver, Arguments& arguments) {
  // Each point is read in a statement of its own, because C++ leaves open the order in which the
  // arguments of a call are evaluated.
  const Vec2 from = arguments.point();
  const Vec2 to = arguments.point();
  driver.drag(from, to, arguments.number());
}

// The value is true, false, a number, or else a text, which may stand in double quotes.
void setSetting(Driver&, Arguments& arguments) {
  const std::string key = arguments.word();
  const std::string text = arguments.text();
  if (!platform::settings().has(key)) throw DriveError("there is no such setting");
  // Parsing without exceptions gives a discarded value for a bare word, which then stays a text.
  // So 5 is stored as a whole number, 5.0 as a fraction, and "5" in quotes as a text.
  const Json json = Json::parse(text, nullptr, false);
  platform::Settings::Value value = json.is_string() ? json.get<std::string>() : text;
  if (json.is_boolean()) value = json.get<bool>();
  if (json.is_number_integer()) value = json.get<int64_t>();
  if (json.is_number_float()) value = json.get<double>();
  platform::settings().set(key, value);
}

void setDevice(Driver& driver, Arguments& arguments) {
  const std::string fact = arguments.word();
  if (fact == "language") {
    // The language is set on the running device and in the driver's world alike, so the two agree.
    platform::device().language = driver.world().language = platform::languageOfLocale(arguments.word());
  } else if (fact == "free-mb") {
    driver.world().freeMegabytes = arguments.integer();
  } else {
    throw DriveError("the device has `language` and `free-mb`");
  }
}

void setNetwork(Driver& driver, Arguments& arguments) {
  const std::string state = arguments.word();
  if (state != "on" && state != "off") throw DriveError("the network is `on` or `off`");
  Services::setNetwork(driver.world().network = state == "on");
}

void setServerClock(Driver& driver, Arguments& arguments) {
  platform::settings().set("standins.clock_offset", driver.world().serverClockAhead = arguments.number());
}

void wipeData(Driver& driver, Arguments&) {
  if (!driver.hasQuit()) throw DriveError("the game must quit first");
  // A folder that does not exist is no error here.
  std::filesystem::remove_all(platform::dataFolder());
}

constexpr Command kCommands[] = {
    {"wait", [](Driver& driver, Arguments& arguments) { driver.wait(arguments.number()); }},
    {"wait-for", waitFor},
    {"tap-until", tapUntil},
    {"wait-for-button", waitForButton},
    {"away", [](Driver& driver, Arguments& arguments) { driver.away(arguments.number()); }},
    {"tap", [](Driver& driver, Arguments& arguments) { driver.tap(arguments.point()); }},
    {"drag", drag},
    {"type", [](Driver& driver, Arguments& arguments) { driver.type(arguments.text()); }},
    {"back", [](Driver& driver, Arguments&) { driver.back(); }},
    {"press", [](Driver& driver, Arguments& arguments) { driver.press(arguments.text()); }},
    {"set", setSetting},
    {"device", setDevice},
    {"net", setNetwork},
    {"server-clock", setServerClock},
    {"wipe-data", wipeData},
    {"state", [](Driver& driver, Arguments&) { print(gameState(driver)); }},
    {"ui", printUi},
    {"lines", printLines},
    {"shot", shot},
    {"expect", expect},
    {"expect-text", expectText},
    {"expect-no-text", expectNoText},
    {"expect-button", expectButton},
    {"expect-no-button", expectNoButton},
    {"quit", [](Driver& driver, Arguments&) { driver.quit(); }},
};

const Command& commandNamed(const std::string& name) {
  // The table above is searched first, so its entry wins if a game command has the same name.
  for (const std::span<const Command> commands : {std::span<const Command>(kCommands), gameCommands()}) {
    if (const auto found = std::ranges::find(commands, name, &Command::name); found != commands.end()) return *found;
  }
  throw DriveError("unknown command");
}

}  // namespace

// A "#" starts a comment at the start of the line, or with a space on each side.
Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {
  // "wait 5 # a pause" leaves "wait 5", while the sign in "press a#b" stays part of the argument.
  rest_ = rest_.starts_with('#') ? "" : trimmed(rest_.substr(0, rest_.find(" # ")));
}

std::string Arguments::word() {
  if (rest_.empty()) throw DriveError("an argument is missing");
  const std::string_view first = rest_.substr(0, rest_.find(' '));
  // Trimming here lets any number of spaces stand between two words.
  rest_ = trimmed(rest_.substr(first.size()));
  return std::string(first);
}

double Arguments::number() {
  const std::string text = word();
  const std::optional<long double> value = toNumber(text);
  // The negated comparison also refuses "nan", for which every ordering comparison is false.
  if (!value || !(std::abs(*value) < 1e15)) throw DriveError(text + " is not a usable number");
  return static_cast<double>(*value);
}

int Arguments::integer() {
  const double value = number();
  // "1e3" passes as 1000, while 2.5 is refused. The range check must come before the cast, which
  // is undefined for a value that does not fit.
  if (value != std::trunc(value) || std::abs(value) > INT32_MAX) throw DriveError("a whole number is needed");
  return static_cast<int>(value);
}

Vec2 Arguments::point() {
  const double x = number();
  return {x, number()};
}

std::string Arguments::text() {
  if (rest_.empty()) throw DriveError("an argument is missing");
  // Emptying the rest tells runCommand() that nothing is left over.
  return std::string(std::exchange(rest_, {}));
}

// The expectation is tested before the first pause, so 0 seconds means a single test. Only the
// pauses count against the time: 0.2 seconds with a pause of 0.1 allow two pauses and three tests.
void repeatUntil(Driver& driver, Arguments& arguments, double pause, const std::function<void(double)>& spend) {
  double left = arguments.number();
  const Expectation expectation(arguments);
  for (std::string actual; !expectation.isMetBy(actual = expectation.actual(driver)); left -= pause) {
    if (left <= 0) throw DriveError("it is still " + actual);
    spend(pause);
  }
}

void runCommand(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  if (arguments.empty()) return;
  commandNamed(arguments.word()).run(driver, arguments);
  // This is known only once the command has taken its arguments, so by then it has already had its
  // effect.
  if (!arguments.empty()) throw DriveError("too many arguments");
}

std::vector<std::string_view> splitLines(std::string_view script) {
  std::vector<std::string_view> lines;
  while (!script.empty()) {
    // Without a line break the end is the last character, which then belongs to the line. "a\nb"
    // gives "a" and "b", and a break at the very end adds no empty line. The loop's condition
    // keeps size() - 1 from wrapping around.
    const size_t end = std::min(script.find('\n'), script.size() - 1);
    lines.push_back(script.substr(0, script[end] == '\n' ? end : end + 1));
    script.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace quarvel
