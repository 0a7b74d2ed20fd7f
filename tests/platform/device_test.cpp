/*
 * Checks how the device layer reads a language from a locale, filters links and starts the
 * browser. The link test swaps the showLink hook of the shared device() for a recorder, while the
 * browser test calls showLink itself and lets a script found through PATH report the signal state
 * that it was started with.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/temporary_folder.h"

namespace quarvel::platform {
namespace {

TEST(Device, TellsTheLanguageFromTheLocale) {
  const std::pair<const char*, const char*> cases[] = {{"ja_JP.UTF-8", "Japanese"},
                                                       {"fr", "French"},
                                                       {"zh_CN.UTF-8", "ChineseSimplified"},
                                                       {"zh_HK", "ChineseTraditional"},
                                                       {"zh-Hant-CN", "ChineseTraditional"},
                                                       {"zh", "Chinese"},
                                                       {"kok_IN", "Unknown"},
                                                       {"C.UTF-8", "Unknown"},
                                                       {"", "Unknown"}};
  // Chinese is told apart by script before region: zh-Hant-CN is traditional although CN alone
  // means simplified. The code has to match whole, so kok is Unknown although it begins with ko,
  // the code of Korean.
  for (const auto& [locale, name] : cases) EXPECT_EQ(languageName(languageOfLocale(locale)), name) << locale;
}

TEST(Device, OpensOnlyWebLinks) {
  std::vector<std::string> shown;
  device().showLink = [&](const std::string& url) { shown.push_back(url); };
  for (const char* bad : {"file:///etc/passwd", "--help", "0", "", "https://a\nb"}) EXPECT_FALSE(openLink(bad)) << bad;
  EXPECT_TRUE(openLink("https://example.org/?a=$(b)"));
  // The recorder also proves that none of the refused links reached the hook, and that $(b)
  // arrives as written, neither expanded nor escaped.
  EXPECT_THAT(shown, testing::ElementsAre("https://example.org/?a=$(b)"));
}

// The game blocks the quit signals in all its threads and ignores SIGPIPE; the browser must start as from a terminal.
// Bash keeps the mask that it was given, as a browser would, and grep reads its own.
TEST(Device, TheBrowserStartsWithNoSignalBlockedOrIgnored) {
  const TemporaryFolder folder;
  const std::filesystem::path told = folder / "signals";
  std::ofstream(folder / "xdg-open") << "#!/bin/bash\nexec grep -E '^Sig(Blk|Ign)' /proc/self/status >" << told.string()
                                     << "\n";
  // A PATH search passes over a file that may not be executed. The folder goes in front of the old
  // PATH, which must stay, since the script looks up grep there.
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  ::setenv("PATH", (folder.path().string() + ":" + std::getenv("PATH")).c_str(), 1);
  sigset_t quit;
  sigemptyset(&quit);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quit, signal);
  // A blocked mask and an ignored signal both survive fork and exec, so a browser started without
  // resetting them would inherit them.
  pthread_sigmask(SIG_BLOCK, &quit, nullptr);
  std::signal(SIGPIPE, SIG_IGN);

  device().showLink("https://example.org/");
  std::string said;
  // The script runs in its own time, so its file may be missing or half written. Two newlines mean
  // that both lines are whole; 500 tries of 10 ms give up after about 5 seconds.
  for (int tries = 0; tries < 500 && std::ranges::count(said, '\n') < 2; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream lines(told);
    said.assign(std::istreambuf_iterator<char>(lines), std::istreambuf_iterator<char>());
  }
  unsigned long long blocked = 0, ignored = 0;
  ASSERT_EQ(std::sscanf(said.c_str(), "SigBlk: %llx SigIgn: %llx", &blocked, &ignored), 2) << said;
  EXPECT_EQ(blocked, 0) << said;
  // Signal n is bit n - 1 of the mask, so SIGPIPE, 13 on Linux, is 0x1000.
  EXPECT_EQ(ignored & (1ULL << (SIGPIPE - 1)), 0) << said;  // glibc itself ignores two signals of its own there
}

}  // namespace
}  // namespace quarvel::platform
