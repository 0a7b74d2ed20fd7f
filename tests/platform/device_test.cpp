#include "platform/device/device.h"

#include <gmock/gmock.h>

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
  for (const auto& [locale, name] : cases) EXPECT_EQ(languageName(languageOfLocale(locale)), name) << locale;
}

TEST(Device, OpensOnlyWebLinks) {
  std::vector<std::string> shown;
  device().showLink = [&](const std::string& url) { shown.push_back(url); };
  for (const char* bad : {"file:///etc/passwd", "--help", "0", "", "https://a\nb"}) EXPECT_FALSE(openLink(bad)) << bad;
  EXPECT_TRUE(openLink("https://example.org/?a=$(b)"));
  EXPECT_THAT(shown, testing::ElementsAre("https://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace quarvel::platform
