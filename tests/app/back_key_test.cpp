/*
 * Registers handlers that each leave a letter, presses the back key through the driver and
 * compares the order of the letters. The title's own popup and quit window take part too, because
 * they answer the same key.
 */
#include "app/back_key.h"

#include "app/title/title_flow.h"
#include "app/title/title_look.h"
#include "app/title/title_popup.h"
#include "support/game_fixture.h"

namespace quarvel {
namespace {

// On the title, once it takes input.
class BackKey : public GameTest {
 protected:
  void SetUp() override {
    const FirstLoad& title = *driver.scene().titleFlow;
    driver.waitUntil([&title] { return title.takesTap(); }, "the title");
    popup = title.fisrtStartSceenCamera->titlePopWindow;
  }

  std::function<void()> note(char letter) {
    return [this, letter] { calls += letter; };
  }
  GameObject& openWindow(std::function<void()> handler) {
    GameObject& window = driver.scene().residents->addChild("window");
    AndroidEscapeFunc::AddEscapeFunc(window, std::move(handler));
    return window;
  }

  TitlePopWindow* popup = nullptr;
  std::string calls;
};

TEST_F(BackKey, TheNewestShownWindowAnswersOnce) {
  openWindow(note('a'));
  // This window gets two handlers, x and then b. The expected letters hold no x, so the later
  // handler took its place.
  AndroidEscapeFunc::AddEscapeFunc(openWindow(note('x')), note('b'));
  openWindow(note('y')).setActive(false);
  openWindow(note('z')).destroy();
  // The first press reaches b and the second a, past the hidden y and the destroyed z. With no
  // window left, the third opens the quit window.
  driver.run("wait 0.1\nback\nback\nexpect-no-button quit.yes");
  EXPECT_EQ(calls, "ba");
  driver.run("back\nexpect-button quit.yes");
}

TEST_F(BackKey, TheQuitWindowGoesBeforeNewerWindows) {
  driver.back();
  openWindow(note('a'));
  driver.run("back\nexpect-no-button quit.yes");
  EXPECT_EQ(calls, "");
}

TEST_F(BackKey, ADialogWithoutACloseButtonSwallowsTheKeyAndTheTap) {
  openWindow(note('x'));
  popup->init(true, 400, false);
  popup->button("Update", nullptr, true);
  driver.run(
      "back\nback\ntap 360 1000\nwait 1\nexpect scene == title\nexpect-button Update\nexpect-no-button notice.close");
  EXPECT_EQ(calls, "");
}

TEST_F(BackKey, AButtonMayReplaceItsOwnDialog) {
  popup->init(true, 400);
  // Forty characters exceed the string's inline buffer, so the handler owns heap memory. It reads
  // that memory after init has replaced the dialog, which works only while the running handler is
  // kept alive.
  const std::string longEnoughForTheHeap(40, 'b');
  const auto nextDialog = [this, longEnoughForTheHeap] {
    popup->init(false, 180);
    popup->AddCloseFunc(note('c'));
    calls += longEnoughForTheHeap.back();
  };
  popup->button("Yes", note('x'), "No", nextDialog, true);
  driver.run("back\nexpect-no-button Yes\nexpect-button notice.close\nback\nexpect-no-button notice.close");
  EXPECT_EQ(calls, "bc");
}

}  // namespace
}  // namespace quarvel
