/*
 * Checks the popups and windows over the battle: which one answers the back button, how rewards
 * are paid, when server messages appear and what keeps touches from the field or the menu. Closed
 * popups are reused, so a pointer alone does not tell which message is open. Where the order of
 * events matters, actions append words to a string that is compared at the end. Some tests put a
 * hook on file operations to watch or refuse them, and take it off again.
 */
#include <gmock/gmock.h>

#include "battle/effects/crystal_burst.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/storage/files.h"
#include "save/records/save_data.h"
#include "screens/overlays/fade_layer.h"
#include "screens/overlays/loading_screen.h"
#include "screens/screens_fixture.h"
#include "screens/touch_router.h"

namespace quarvel {
namespace {

using WindowsTest = ScreensTest;
using Popups = OverloadWindowMana;

TEST_F(WindowsTest, BackAnswersTheNewestPopupWithItsNegativeChoice) {
  std::string answers;
  const CommonPopWindow* first = Popups::ComMesageButton1("", "first", "ok", [&] { answers += "ok "; });
  const CommonPopWindow* second = Popups::ComMesageButton2_EscapeButton2(
      "", "second", "yes", "no", [&] { answers += "yes "; }, [&] { answers += "no "; });
  EXPECT_NE(first, second);
  EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
  EXPECT_FALSE(MainTuchCheck::inst->IsMenuTouch());

  // The second popup is on top and answers with no; the first has a single button, so back counts
  // as ok.
  driver.run("back\nback");
  EXPECT_EQ(answers, "no ok ");
  EXPECT_TRUE(MainTuchCheck::inst->IsGameTouch());
  // The third message gets the object of the first, which is free again.
  EXPECT_EQ(Popups::ComMesageButton1("", "third", "ok"), first);
}

TEST_F(WindowsTest, ATicketLapsesWhenItsPopupIsReusedFromInsideItsOwnAction) {
  // The action of the first popup opens the second in the same object. The ticket was given for
  // the first, so forceClose() must leave the second alone.
  PopupTicket ticket(Popups::ComMesageButton1("", "first", "ok", [] { Popups::ComMesageButton1("", "second", "ok"); }));
  EXPECT_TRUE(ticket.isOpen());
  driver.run("wait 0.3\npress popup.button1");
  ticket.forceClose();
  driver.run("wait 0.1\nexpect-text second");
}

TEST_F(WindowsTest, OnlyTheNewerOfflineOfferPays) {
  hub().houtiCoinKakutokuWindow(BigDoubleQOR(1000), "");
  // Replaces the offer of 1000, so one press pays 70, not 1070, and leaves no popup behind.
  hub().houtiCoinKakutokuWindow(BigDoubleQOR(70), "");
  driver.run("wait 0.3\npress popup.button1\nexpect-no-button popup.button1");
  EXPECT_EQ(coins(), 70);
}

TEST_F(WindowsTest, AVideoRewardIsPaidOnceAndWaitsWhileTheLastIsStillShown) {
  const int before = SaveDatMediator::GetCry();
  // Nothing is waiting yet, so there is nothing to pay.
  EXPECT_FALSE(hub().RewardCompletedSuccess());
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
  EXPECT_TRUE(hub().RewardCompletedSuccess());
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
  // The first reward is still on the screen, so the second is neither paid nor lost: it stays
  // marked and is paid after the popup has been closed.
  EXPECT_FALSE(hub().RewardCompletedSuccess());
  EXPECT_EQ(SaveDatMediator::GetCry(), before + 1);

  driver.back();
  EXPECT_TRUE(hub().RewardCompletedSuccess());
  driver.back();
  EXPECT_FALSE(hub().RewardCompletedSuccess());
  EXPECT_EQ(SaveDatMediator::GetCry(), before + 2);
}

// A run cut short between the writes of the two records must find the reward paid, or not paid, but not both.
TEST_F(WindowsTest, AVideoRewardGoesIntoTheCloudRecordWithItsVideoBeforeTheDeviceForgetsIt) {
  const int before = SaveDatMediator::GetCry();
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBoxID = "video 1";
  std::vector<std::string> written;
  // Notes the files in the order in which they are renamed into place; returning true lets each
  // operation go ahead.
  platform::setFileHook([&](platform::FileOperation operation, const std::filesystem::path& file) {
    if (operation == platform::FileOperation::Rename) written.push_back(file.filename());
    return true;
  });
  EXPECT_TRUE(hub().RewardCompletedSuccess());
  platform::setFileHook({});
  // The order is the point: the cloud record, with the crystal and the name of the video, must be
  // in place before the device's record drops its mark.
  EXPECT_THAT(written, testing::ElementsAre("v9387", "v9987"));
  EXPECT_EQ(SaveDataOnCloud::GetInst_ValChangeOF().PaidReward_AoBoxID, "video 1");
  driver.back();

  // As the next launch finds it after a cut between the two writes.
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
  // The cloud record already names this video as paid, so the mark is cleared without a second
  // crystal.
  EXPECT_FALSE(hub().RewardCompletedSuccess());
  EXPECT_FALSE(SaveDataNoCloud::GetInst_ValChangeOF().LeftReward_AoBox);
  EXPECT_EQ(SaveDatMediator::GetCry(), before + 1);
}

TEST_F(WindowsTest, ALuckyVideoRewardShedsItsCrystalsOnClosing) {
  driver.run("give item 55 1");
  const int before = SaveDatMediator::GetCry();
  SaveDataNoCloud::GetInst_ValChangeON().LeftReward_AoBox = true;
  hub().RewardCompletedSuccess();
  // With the item, the reward is 2 to 4 crystals instead of the usual one.
  EXPECT_THAT(SaveDatMediator::GetCry() - before, testing::AnyOf(2, 3, 4));
  // The crystals fly only once the reward's popup has been closed.
  driver.run("back\nwait 0.2");
  const SpriteRenderer& crystal = *driver.scene().game->getInChildren<BlueSuisyouAnime>()->AoiSuisyouSR;
  EXPECT_TRUE(crystal.enabled() && crystal.object().activeInHierarchy());
}

TEST_F(WindowsTest, AServerMessageIsShownEvenIfItCannotBeCounted) {
  // Refuses every file operation, so the count of showings cannot be saved.
  platform::setFileHook([](auto, const auto&) { return false; });
  hub().onMessegeWindow(900, 1, "News", "0", "0", "0");
  platform::setFileHook({});
  driver.run("wait 0.3\nexpect-text News");
  // Accepts the errors logged so far as expected.
  expectedErrors = loggedErrorCount();
}

TEST_F(WindowsTest, AServerMessageOpensOnlyWebLinksAndIsShownOnlyAsOftenAsAllowed) {
  int id = 900;
  // No link, an empty one and a file are not opened, but pressing yes still closes the message.
  // The web link arrives percent-encoded and is opened decoded.
  for (const char* link : {"0", "", "file%3A%2F%2F%2Fetc%2Fpasswd", "https%3A%2F%2Fexample.org%2Fnews"}) {
    hub().onMessegeWindow(++id, 0, "News", "0", "0", link);
    EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
    driver.run("wait 0.3\nexpect-no-button message.no\npress message.yes");
    EXPECT_TRUE(MainTuchCheck::inst->IsGameTouch()) << link;
  }
  EXPECT_THAT(driver.openedLinks(), testing::ElementsAre("https://example.org/news"));

  // This id was shown once in the loop. A limit of 1 therefore keeps it away, while a limit of 2
  // allows one more showing.
  hub().onMessegeWindow(id, 1, "News", "0", "1", "0");
  driver.run("wait 0.3\nexpect-no-text News");
  hub().onMessegeWindow(id, 2, "News", "0", "1", "0");
  driver.run("wait 2\nexpect-no-button tab.hero\npress message.no\nexpect-button tab.hero");
}

TEST_F(WindowsTest, AWallThatOutlivesItsWindowComesDownByItself) {
  hub().wallBackObjOn();
  EXPECT_FALSE(MainTuchCheck::inst->IsMenuTouch());
  // No window is there to take the wall down, so only the passing time can do it.
  driver.wait(1.6);
  EXPECT_TRUE(MainTuchCheck::inst->IsMenuTouch());
}

TEST_F(WindowsTest, ADestroyedWindowStopsBlockingAndLoadingBlocksOnlyTheField) {
  GameObject& window = driver.scene().windows->addChild("window");
  MainTuchCheck::AddNotTouchObj(window);
  EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
  window.destroy();
  // The window was never taken off the list of blockers; one frame after its end it must no longer
  // count.
  driver.frame();
  EXPECT_TRUE(MainTuchCheck::inst->IsGameTouch());

  AllLoadingScreen::inst->on();
  driver.wait(0.9);
  // After 0.9 s the text must end in exactly two dots.
  EXPECT_THAT(AllLoadingScreen::inst->loadText->text(), testing::MatchesRegex("[^.]+\\.\\."));
  EXPECT_FALSE(MainTuchCheck::inst->IsGameTouch());
  EXPECT_TRUE(MainTuchCheck::inst->IsMenuTouch());
}

TEST_F(WindowsTest, ATransitionChangesTheScreenWhileCoveredAndDropsASecondOne) {
  // Only one transition runs at a time, so one still open from the start would cause the first
  // call below to be dropped.
  driver.wait(1);
  std::string steps;
  SeniLayerMana::AsyncVoidSeniOpen([&] { steps += "start "; },
                                   [&] { steps += SeniLayerMana::inst->back->color.a == 1 ? "covered " : "bare "; },
                                   [&] { steps += "end"; });
  // Comes while the first is running and is dropped for good: its word never reaches the string.
  SeniLayerMana::AsyncVoidSeniOpen([&] { steps += "second "; }, 0, 1);
  driver.wait(1.4);
  EXPECT_TRUE(SeniLayerMana::IsSeniOpen());
  driver.wait(0.3);
  EXPECT_FALSE(SeniLayerMana::IsSeniOpen());
  EXPECT_EQ(steps, "start covered end");
}

}  // namespace
}  // namespace quarvel
