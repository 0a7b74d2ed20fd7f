/*
 * Uses the share button and the review request through the scripted driver and checks the
 * clipboard, the picture file and the saved values. The sharing tests replace the grab function or
 * the file hook to look into a capture or make it fail. The review tests move the world's clock
 * forward instead of waiting.
 */
#include "app/sharing.h"

#include "app/screen_setup.h"
#include "battle/main_game.h"
#include "engine/render/capture.h"
#include "engine/screen.h"
#include "platform/storage/files.h"
#include "save/counters.h"
#include "save/files/key_store_access.h"
#include "screens/chests/item_window.h"
#include "screens/windows/window_hub.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

class SharingTest : public GameTest {
 protected:
  SharingTest() { driver.run("reach 10\nstart"); }

  static WindowUIMana& windows() { return *MainGame::inst->windowUIMana; }
  static bool hasPicture() { return platform::fileExists(QORSnsMana::GetImagePath()); }
};

TEST_F(SharingTest, LeavesAPictureOfTheBattleWithoutTheBannerAndTheText) {
  driver.run("press options\nnet off\npress options.share\nwait 0.5");
  EXPECT_FALSE(hasPicture());

  static const auto grab = Capture::grab;
  // Starting with true makes the test fail if the replaced grab never runs. Both variables are
  // static so that the lambda can use them without a capture.
  static bool sawOptions = true;
  Capture::grab = [] {
    sawOptions = windows()._QORSnsMana->optionBackObjList.front()->activeSelf();
    return grab();
  };
  driver.run("net on\npress options.share\nwait 0.5\nexpect-text ssimage.png\nback\nexpect-button options.share");
  EXPECT_FALSE(sawOptions);
  EXPECT_EQ(driver.clipboard(),
            "\nQuarvel\n[iPhone]\nhttps://example.org/quarvel/ios\n[Android]\nhttps://example.org/quarvel/android");
  const Bytes png = platform::readFile(home.path() / "data/ssimage.png").value();
  EXPECT_EQ(png.at(18) * 256 + png.at(19), 720);  // The size in the PNG header.
  // Without an inset the next check would just compare the height with 1280 and prove nothing
  // about the banner.
  EXPECT_GT(SafeAreaUIAdjust::topH, 0);
  // The inset is converted from screen units to rows of the picture. An inset of 60 on a height of
  // 1200 would remove 64 rows and leave 1216.
  EXPECT_NEAR(png.at(22) * 256 + png.at(23), 1280 - SafeAreaUIAdjust::topH * 1280 / Screen::height(), 3);
  driver.run("back\nexpect-no-button options.share");
}

TEST_F(SharingTest, AFailedPictureGivesTheOptionsBackAndCanBeTriedAgain) {
  // One error is for the missing grab function and one for the refused file.
  expectedErrors = 2;
  const auto grab = std::exchange(Capture::grab, nullptr);
  driver.run("press options\npress options.share\nwait 0.5");
  Capture::grab = grab;
  platform::setFileHook(
      [](auto, const std::filesystem::path& file) { return file.string().find("ssimage") == std::string::npos; });
  driver.run("press options.share\nwait 0.5");
  EXPECT_EQ(driver.clipboard(), "");
  platform::setFileHook({});
  driver.run("press options.share\nwait 0.5");
  EXPECT_TRUE(hasPicture());
}

TEST_F(SharingTest, TheShopsSupportRowSharesFromTheOptions) {
  driver.run("press tab.shop\nwait 0.5\ndrag 300 1100 300 800 1\nwait 2\npress Support\nwait 0.5");
  EXPECT_TRUE(hasPicture());
  driver.run("press popup.button1\npress options.close\nexpect-no-button options.share");
}

class ReviewTest : public SharingTest {
 protected:
  ReviewTest() {
    // The 31st launch is one on which the request is allowed.
    DataVIro81Wrapper::kidouTimes_pto6(31);
    windows().takarabakoWindow->isReviewOpen_OptionCloseOrItemList = true;
  }

  // Minutes later the player looks at the statistics and closes the options. True if the request then opens.
  bool isAskedAfter(double minutes) {
    world.unixTime += minutes * 60;
    driver.run("press options\npress options.records\nback\nback\nwait 0.3");
    // The first request opens with review.yes, but a reminder can open directly with review.store,
    // so either button counts.
    return driver.findButton("review.yes") || driver.findButton("review.store");
  }
};

TEST_F(ReviewTest, IsAllowedOnOddLaunchesFromTheThirtiethUntilDeclinedForThisVersion) {
  for (const auto& [launches, allowed] : {std::pair{29, false}, {30, false}, {31, true}, {32, false}, {33, true}}) {
    DataVIro81Wrapper::kidouTimes_pto6(launches);
    EXPECT_EQ(QORSnsMana::getRebyuOK(), allowed) << launches;
  }
  // The 1 in second place marks a refusal, and it holds while the first number is 210. Stored with
  // 209 it no longer counts, and the check clears the record and writes it back under 210.
  KeyStoreLoad::Save(std::vector<double>{210, 1, 0, 0, 0, 0, 0}, "rB");
  EXPECT_FALSE(QORSnsMana::getRebyuOK());
  KeyStoreLoad::Save(std::vector<double>{209, 1, 0, 0, 0, 0, 2}, "rB");
  EXPECT_TRUE(QORSnsMana::getRebyuOK());
  EXPECT_EQ(KeyStoreVarIro::LoadDoubleArray(0, "rB"), (std::vector<double>{210, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ReviewTest, RemindsOnceAfterAGrowingWait) {
  driver.run("press options\npress options.credits\nback\nback\nexpect-no-button review.yes");
  ASSERT_TRUE(isAskedAfter(0));
  driver.run("tap 20 640\nexpect heroes == 0\npress review.yes\nexpect-text Later\nback");
  // The first reminder comes between 49 and 51 minutes after the request, and the next between 54
  // and 56. Once review.later is pressed there, even 600 minutes bring none.
  EXPECT_FALSE(isAskedAfter(49));
  ASSERT_TRUE(isAskedAfter(2));
  driver.run("expect-no-text Later\npress review.store\nexpect last_link == https://example.org/quarvel");
  EXPECT_FALSE(isAskedAfter(54));
  ASSERT_TRUE(isAskedAfter(2));
  driver.run("press review.later");
  EXPECT_FALSE(isAskedAfter(600));
}

TEST_F(ReviewTest, TheBackKeyAnswersNoWhichLeadsToTheProblemReport) {
  ASSERT_TRUE(isAskedAfter(0));
  driver.run("back");
  // Here 2 is the stored answer no, which the back key gives just as the button would.
  EXPECT_EQ(QORSnsMana::GetRebyu6(), 2);
  // After the report page is left, the tap must reach the battle again, which the one hero shows.
  driver.run(
      "press review.report\nwait 0.3\nexpect-button report.send\nback\nback\ntap 360 640\nwait 0.2\nexpect heroes == "
      "1");
  EXPECT_FALSE(isAskedAfter(600));
}

}  // namespace
}  // namespace quarvel
