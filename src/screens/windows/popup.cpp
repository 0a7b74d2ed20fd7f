/*
 * Hands out pop-ups from a pool, dresses each for one message and runs the chosen action as it
 * closes. Both opening functions go through openPopup(), which takes a pop-up whose object is
 * inactive, resets it and fills it; they then place the buttons and register the back key. A press
 * on a button or the back key ends in answer(), which frees the pop-up before it runs the action.
 * The object's active flag is the mark of a pop-up in use, and randID tells its successive
 * messages apart.
 */
#include "screens/windows/popup.h"

#include <algorithm>
#include <limits>

#include "app/audio/sound_effects.h"
#include "app/back_key.h"
#include "engine/random.h"
#include "engine/ui/text.h"
#include "screens/widgets/button.h"

namespace quarvel {
namespace {

constexpr Vec2 kDefaultSize{540, 500};
constexpr float kWidest = 680;  // which keeps the icon on the corner within the screen
constexpr float kDefaultY = -50;
constexpr float kDefaultIconSize = 28;
constexpr float kDefaultLineSpacing = -6.5f;
constexpr float kDefaultTextSize = 28;
constexpr float kSmallestTextSize = 8;
constexpr float kButton1X = 110;  // beside button 2

CommonPopWindow& openPopup(std::string_view title, std::string_view main, CommonPopWindow::Action func1) {
  CommonPopWindow& popup = *OverloadWindowMana::inst->GetPoolComPopWin();
  // The reset comes first, since it clears the texts, the actions and the buttons that are set
  // below.
  popup.init();
  popup.SetTitleText(title);
  popup.mainText->setText(main);
  popup.button1func = std::move(func1);
  popup.button1->object().setActive(true);
  return popup;
}

}  // namespace

void CommonPopWindow::init() {
  // A ticket taken for the previous message stops matching here, although the same object is about
  // to be active again.
  randID = Random::range(0, std::numeric_limits<int>::max() - 1);
  object().setActive(true);
  object().moveToFront();

  SetWH(kDefaultSize.x, kDefaultSize.y);
  SetXY(0, kDefaultY);
  SetIco(kDefaultIconSize, kDefaultIconSize, nullptr);
  picture = nullptr;
  mainText->setText("");
  mainText->style.align = HAlign::Left;
  mainText->style.verticalAlign = VAlign::Top;
  SetLineSpacing(kDefaultLineSpacing);
  SetTextAutoMax(kDefaultTextSize);

  for (ButtonW* button : {button1, button2, close}) button->object().setActive(false);
  // Undoes the centring by ComMesageButton1(), which may have been the last to use this pop-up.
  button1->object().setLocalX(kButton1X);
  // The look of a button outlives a message, so a button that was disabled or faded for the last
  // one has to be restored.
  button1->interactable = true;
  button1->image->color.a = 1;
  button1func = button2func = closefunc = nullptr;
}

void CommonPopWindow::SetTitleText(std::string_view text) { titleTMP->setText(text); }

void CommonPopWindow::SetButtonText(std::string_view first, std::optional<std::string_view> second) {
  button1->buttonTMP->setText(first);
  // Without a second text, button 2 keeps the wording of an earlier message, which does not show
  // while the button is hidden.
  if (second) button2->buttonTMP->setText(*second);
}

// A translation that is too long for the chosen size still shrinks rather than run under the buttons.
void CommonPopWindow::SetTextSize(float size) { SetTextAutoMax(size); }

void CommonPopWindow::SetTextAutoMax(float max) {
  mainText->style.fontSize = max;
  mainText->style.minFontSize = kSmallestTextSize;
}

void CommonPopWindow::SetLineSpacing(float lineSpacing) { mainText->style.lineSpacing = lineSpacing; }

// Only the width is capped: 700 by 500 becomes 680 by 500.
void CommonPopWindow::SetWH(float w, float h) { windowTF->setSizeDelta({std::min(w, kWidest), h}); }

void CommonPopWindow::SetXY(float x, float y) { windowTF->object().setLocalPosition({x, y}); }

void CommonPopWindow::SetIco(float w, float h, const Sprite* sprite) {
  icoImage->sprite = sprite ? sprite : icoBikkuri;
  icoImage->rect().setSizeDelta({w, h});
}

void CommonPopWindow::allowDismissal() {
  close->object().setActive(true);
  // The opening function has already put one of the buttons on the back key for this object, so
  // that entry goes before the new one is added.
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  AndroidEscapeFunc::AddEscapeFunc(object(), [this] { BUTTON_close(); });
}

void CommonPopWindow::ForceClose() {
  button1func = button2func = closefunc = nullptr;
  object().setActive(false);
}

void CommonPopWindow::BUTTON_button1() { answer(button1func); }
void CommonPopWindow::BUTTON_button2() { answer(button2func); }
void CommonPopWindow::BUTTON_close() { answer(closefunc); }

// The pop-up is free again before the action runs, which may use it for the next message.
void CommonPopWindow::answer(Action action) {
  AudioSound::Sound_System_Ok();
  AndroidEscapeFunc::RemoveEscapeFunc(object());
  // This empties the member that the action came from. The action survives because answer() takes
  // it by value; a reference would be null by the next line.
  ForceClose();
  if (action) action();
}

// A default ticket holds no pop-up. Otherwise the number must still match, as the pop-up may have
// been reused, and the object must be active, as closing leaves the number unchanged.
bool PopupTicket::isOpen() const { return popup_ && popup_->randID == randID_ && popup_->object().activeSelf(); }

void PopupTicket::forceClose() {
  if (isOpen()) popup_->ForceClose();
}

void OverloadWindowMana::awake() { publish(this); }

CommonPopWindow* OverloadWindowMana::ComMesageButton1(std::string_view title, std::string_view main,
                                                      std::string_view button1, CommonPopWindow::Action func1) {
  CommonPopWindow& popup = openPopup(title, main, std::move(func1));
  popup.SetButtonText(button1);
  // The button stands alone, so it moves from its place beside button 2 to the middle.
  popup.button1->object().setLocalX(0);
  AndroidEscapeFunc::AddEscapeFunc(popup.object(), [&popup] { popup.BUTTON_button1(); });
  return &popup;
}

CommonPopWindow* OverloadWindowMana::ComMesageButton2_EscapeButton2(std::string_view title, std::string_view main,
                                                                    std::string_view button1, std::string_view button2,
                                                                    CommonPopWindow::Action func1,
                                                                    CommonPopWindow::Action func2) {
  CommonPopWindow& popup = openPopup(title, main, std::move(func1));
  popup.SetButtonText(button1, button2);
  popup.button2func = std::move(func2);
  popup.button2->object().setActive(true);
  AndroidEscapeFunc::AddEscapeFunc(popup.object(), [&popup] { popup.BUTTON_button2(); });
  return &popup;
}

bool OverloadWindowMana::IsActiveComPopWindow() {
  // This asks for what is really on view, so a pop-up under a hidden parent does not count. The
  // pool goes by activeSelf() instead and leaves such a pop-up to its message.
  return inst && std::ranges::any_of(inst->commonPopWindowPoolList,
                                     [](const CommonPopWindow* popup) { return popup->object().activeInHierarchy(); });
}

CommonPopWindow* OverloadWindowMana::GetPoolComPopWin() {
  for (CommonPopWindow* popup : commonPopWindowPoolList) {
    if (!popup->object().activeSelf()) return popup;
  }
  // Entries are not removed again, so the pool stays as large as the most pop-ups that were needed
  // at once.
  return commonPopWindowPoolList.emplace_back(&commonPopWindow.instantiate(object()));
}

}  // namespace quarvel
