/*
 * Describes the machine to the game and shows links on it. The first use of the shared device
 * reads the language and the system's names once, and stores functions that look up free space,
 * make ids or start the browser when called. A link must pass a check of its scheme and characters
 * before it reaches the stored function, which starts a child process.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/data/crypto.h"
#include "platform/device/settings.h"
#include "platform/storage/folders.h"

namespace quarvel::platform {
namespace {

struct LanguageRow {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
};

// Lookups take the first matching row. Three rows share "zh", so that code is told apart by
// `chineseOf` before the table is searched.
constexpr LanguageRow kLanguages[] = {
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::French, "French", "fr"},
};

// `variant` is what follows the language code, script before region: "-Hant-CN", "_TW.UTF-8".
SystemLanguage chineseOf(std::string_view variant) {
  // Drops the separator, so that "-Hant-CN" becomes "Hant-CN". Only the beginning is compared,
  // which is why the script decides here and "CN" does not.
  if (!variant.empty()) variant.remove_prefix(1);
  for (const std::string_view simplified : {"Hans", "CN", "SG"}) {
    if (variant.starts_with(simplified)) return SystemLanguage::ChineseSimplified;
  }
  for (const std::string_view traditional : {"Hant", "TW", "HK", "MO"}) {
    if (variant.starts_with(traditional)) return SystemLanguage::ChineseTraditional;
  }
  return SystemLanguage::Chinese;
}

SystemLanguage environmentLanguage() {
  // The first variable that is set and not empty decides, even if its language is not in the
  // table: LC_ALL=C gives Unknown, whatever LANG says.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* locale = std::getenv(variable); locale && *locale) return languageOfLocale(locale);
  }
  return SystemLanguage::Unknown;
}

std::optional<std::int64_t> freeBytesOfHome() {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(homeFolder(), error);
  if (error) return std::nullopt;
  return static_cast<std::int64_t>(space.available);
}

// The browser starts as from a terminal: with no signal blocked, although the game's own threads block the quit
// signals, and with SIGPIPE as it should be, although the game ignores it.
struct ChildAttributes {
  ChildAttributes() {
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    // The one set serves twice: still empty as the signal mask, then with SIGPIPE added as the
    // signals to reset.
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // Without these flags posix_spawn ignores both sets.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~ChildAttributes() { posix_spawnattr_destroy(&attributes); }
  ChildAttributes(const ChildAttributes&) = delete;
  ChildAttributes& operator=(const ChildAttributes&) = delete;

  posix_spawnattr_t attributes{};
};

// Returns as soon as the child has started. A detached thread waits for its end, so that no zombie
// process stays behind and the game is not held up.
void showInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  // The argument array needs writable characters, hence the copies. No shell takes part, so the
  // address arrives as a single argument.
  std::string address = url;
  char* const arguments[] = {program.data(), address.data(), nullptr};
  const ChildAttributes child;
  pid_t started = 0;
  if (posix_spawnp(&started, program.c_str(), nullptr, &child.attributes, arguments, environ) != 0) {
    fmt::print(stderr, "cannot start xdg-open to show {}\n", url);
    return;
  }
  // It may run for as long as the browser does.
  std::thread([started] { waitpid(started, nullptr, 0); }).detach();
}

Device realDevice() {
  // Zeroed, so that the names are empty strings if uname fails.
  utsname system{};
  uname(&system);
  // Fields that are not named here keep the defaults from the declaration of `Device`.
  return {
      .language = environmentLanguage(),
      .model = fmt::format("Desktop {}", system.machine),
      .systemDescription = fmt::format("{} {}", system.sysname, system.release),
      .freeBytes = freeBytesOfHome,
      .newUuid = [] { return toHex(secureRandomBytes(16)); },
      .showLink = showInBrowser,
  };
}

}  // namespace

SystemLanguage languageOfLocale(std::string_view locale) {
  // "ja_JP.UTF-8" is cut at "_" to "ja". Without a separator the whole text is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "zh") return chineseOf(locale.substr(code.size()));
  const auto row = std::ranges::find(kLanguages, code, &LanguageRow::code);
  return row == std::end(kLanguages) ? SystemLanguage::Unknown : row->language;
}

std::string_view languageName(SystemLanguage language) {
  const auto row = std::ranges::find(kLanguages, language, &LanguageRow::language);
  return row == std::end(kLanguages) ? "Unknown" : row->name;
}

Device& device() {
  static Device current = realDevice();
  return current;
}

bool openLink(std::string_view url) {
  // The replacement comes before the checks, so the address from the settings has to pass them
  // too.
  if (url.starts_with("market://")) url = settings().text("online.store_page");
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // As unsigned char, the bytes of UTF-8 text above 0x7f do not turn negative and count as control
  // characters.
  const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c < ' ' || c == 0x7f; });
  if (!isWeb || hasControl) return false;
  device().showLink(std::string(url));
  return true;
}

}  // namespace quarvel::platform
