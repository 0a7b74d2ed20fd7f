/*
 * Flattens TOML files into one map from dotted keys to typed values. The defaults come first; a
 * later file may only replace a value that is already there, and by one of the same kind. Readers
 * name the kind they expect and get an exception when the key is absent or holds another. The
 * shared instance is made from the assets on first use.
 */
#include "platform/device/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <stdexcept>

#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace quarvel::platform {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

// In the order of the alternatives of Settings::Value.
// A settings file has some lines; anything far larger is not one.
constexpr std::size_t kMaxFileSize = 1 << 20;

constexpr const char* kKindNames[] = {"true or false", "a whole number", "a number", "a quoted text"};

std::runtime_error badFile(const std::filesystem::path& file, std::string_view why) {
  return std::runtime_error(fmt::format("bad settings file {}: {}", file.string(), why));
}

// Calls itself for each section with a longer prefix: `store_page` in `[online]` is reached with
// the prefix "online." and stored as "online.store_page". An empty section leaves no key.
void flatten(const toml::table& table, const std::string& prefix, const std::filesystem::path& file, Values& values) {
  for (const auto& [name, node] : table) {
    const std::string key = prefix + std::string(name.str());
    if (const toml::table* section = node.as_table()) {
      flatten(*section, key + ".", file, values);
    } else if (node.is_boolean()) {
      values[key] = node.as_boolean()->get();
    } else if (node.is_integer()) {
      values[key] = node.as_integer()->get();
    } else if (node.is_floating_point()) {
      values[key] = node.as_floating_point()->get();
    } else if (node.is_string()) {
      values[key] = node.as_string()->get();
    } else {
      // Arrays, dates and times end here.
      throw badFile(file, key + " must be a text, a number, true or false");
    }
  }
}

Values parse(const std::filesystem::path& file) {
  const std::optional<std::string> text = readTextFile(file, kMaxFileSize);
  if (!text) throw std::runtime_error("the settings file " + file.string() + " is missing");
  try {
    Values values;
    // An exception from `flatten` is no parse_error, so it passes the handler below with its
    // message unchanged.
    flatten(toml::parse(*text), "", file, values);
    return values;
  } catch (const toml::parse_error& error) {
    throw badFile(file, fmt::format("line {}: {}", error.source().begin.line, error.description()));
  }
}

}  // namespace

Settings::Settings(const std::filesystem::path& defaults) : values_(parse(defaults)) {}

void Settings::overrideFrom(const std::filesystem::path& file) {
  // The file is read and parsed in full before the first value changes.
  for (auto& [key, value] : parse(file)) {
    const auto known = values_.find(key);
    if (known == values_.end()) throw badFile(file, "there is no setting " + key);
    // A whole number is fit for a setting with a fraction: 1 over a default of 0.5 is stored as
    // 1.0. The reverse, 1.5 over a default of 1, is refused below.
    if (std::holds_alternative<double>(known->second) && std::holds_alternative<std::int64_t>(value)) {
      value = static_cast<double>(std::get<std::int64_t>(value));
    }
    // Keeps the kind that the defaults gave a key, on which the typed readers depend.
    if (value.index() != known->second.index()) {
      throw badFile(file, fmt::format("{} must be {}", key, kKindNames[known->second.index()]));
    }
    known->second = std::move(value);
  }
}

// Unlike `overrideFrom`, this checks nothing: it may add a key or change the kind of its value.
void Settings::set(std::string_view key, Value value) { values_[std::string(key)] = std::move(value); }

bool Settings::has(std::string_view key) const { return values_.contains(key); }

template <typename T>
const T& Settings::get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) throw std::runtime_error(fmt::format("the setting {} is missing", key));
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  // The default value is built only for its index: for bool this is 0, which names "true or
  // false".
  throw std::runtime_error(fmt::format("the setting {} must be {}", key, kKindNames[Value(T()).index()]));
}

const std::string& Settings::text(std::string_view key) const { return get<std::string>(key); }
bool Settings::flag(std::string_view key) const { return get<bool>(key); }
std::int64_t Settings::integer(std::string_view key) const { return get<std::int64_t>(key); }

double Settings::number(std::string_view key) const {
  const auto found = values_.find(key);
  // A missing key counts as not whole, so that `get` below throws the error for it.
  const bool whole = found != values_.end() && std::holds_alternative<std::int64_t>(found->second);
  return whole ? static_cast<double>(integer(key)) : get<double>(key);
}

Settings& settings() {
  // If the constructor throws, the object stays unmade and the next call tries again.
  static Settings current(assetsFolder() / "settings.toml");
  return current;
}

}  // namespace quarvel::platform
