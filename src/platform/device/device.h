#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel::platform {

enum class OperatingSystem { Android, IOS, Other };

enum class SystemLanguage {
  Japanese,
  English,
  ChineseSimplified,
  ChineseTraditional,
  Chinese,  // The locale names no script and no region.
  Korean,
  Spanish,
  Indonesian,
  French,
  Unknown,
};

// From a locale name or a language tag: "ja_JP.UTF-8", "zh-Hant", "fr".
SystemLanguage languageOfLocale(std::string_view locale);
std::string_view languageName(SystemLanguage language);  // "ChineseSimplified"

// What the game hands to the share sheet.
struct Share {
  std::string text;
  std::string link;
  std::filesystem::path picture;
};

// What the game may ask about the machine, which presents itself as an Android phone. The fields are filled from the
// real machine on first use; tests and the driver assign their own.
struct Device {
  OperatingSystem system = OperatingSystem::Android;
  std::optional<int> apiLevel = 33;  // Nothing stands for a failed query.
  SystemLanguage language = SystemLanguage::English;
  std::string model;
  std::string systemDescription;
  std::string applicationId = "org.quarvel.game";
  bool networkReachable = true;

  // Free bytes on the file system of the home folder; nothing when it cannot be told.
  std::function<std::optional<std::int64_t>()> freeBytes;
  // A new random id of 32 lower-case hexadecimal digits.
  std::function<std::string()> newUuid;
  // Shows a link that `openLink` has accepted. Tests and the driver only record it.
  std::function<void(const std::string& url)> showLink;
  // The share sheet. The window puts the text on the clipboard, and the picture stays where it is.
  std::function<void(const Share&)> share = [](const Share&) {};
};

Device& device();

// Opens an http or https address in the browser, and a "market://" link as the store page of the settings. Anything
// else is refused with false.
bool openLink(std::string_view url);

}  // namespace quarvel::platform
