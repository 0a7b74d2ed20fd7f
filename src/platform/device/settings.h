#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace quarvel::platform {

// The values of one or more TOML files under dotted keys such as "save.password". Reading a key that no file holds,
// or as the wrong kind, throws std::runtime_error: every setting has its default in assets/settings.toml.
class Settings {
 public:
  using Value = std::variant<bool, std::int64_t, double, std::string>;

  // Reads the defaults. Throws std::runtime_error with one line that names the file and the fault.
  explicit Settings(const std::filesystem::path& defaults);

  // Replaces the keys that `file` holds. Throws like the constructor, also for an unknown key or a wrong kind of value.
  void overrideFrom(const std::filesystem::path& file);
  void set(std::string_view key, Value value);

  bool has(std::string_view key) const;
  const std::string& text(std::string_view key) const;
  bool flag(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  double number(std::string_view key) const;  // Takes whole numbers too.

 private:
  template <typename T>
  const T& get(std::string_view key) const;

  std::map<std::string, Value, std::less<>> values_;
};

// assets/settings.toml, read on first use. Opening a `Home` lays that home's settings.toml over it.
Settings& settings();

}  // namespace quarvel::platform
