#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/instance.h"

namespace quarvel {

class ButtonW;
class Image;
class RectTransform;
class Text;
class Sprite;

// The pop-up that carries most messages: a title, an icon, a text and one or two buttons. It is in use while its object
// is active, and goes back to the pool when it closes.
class CommonPopWindow : public Component {
 public:
  using Action = std::function<void()>;

  RectTransform* windowTF = nullptr;
  Image* icoImage = nullptr;
  const Sprite* icoBikkuri = nullptr;  // the "!" icon
  Text* mainText = nullptr;
  Text* titleTMP = nullptr;
  ButtonW* button1 = nullptr;  // the affirmative choice
  ButtonW* button2 = nullptr;  // the negative choice
  ButtonW* close = nullptr;

  // What the message is about, drawn in the window above or beside its text; a reward's own picture comes first.
  const Sprite* picture = nullptr;
  int randID = 0;  // drawn anew for each message; see PopupTicket
  Action button1func;
  Action button2func;
  Action closefunc;

  // Shows the pop-up with its default look, no buttons and a new ticket.
  void init();

  void SetTitleText(std::string_view text);
  void SetButtonText(std::string_view first, std::optional<std::string_view> second = std::nullopt);
  void SetTextSize(float size);
  void SetTextAutoMax(float max);
  void SetLineSpacing(float lineSpacing);
  void SetWH(float w, float h);
  void SetXY(float x, float y);
  // A null sprite gives the "!" icon.
  void SetIco(float w, float h, const Sprite* sprite);
  // Shows the close button and gives it the back key, so that the player can leave without choosing.
  void allowDismissal();

  // Closes without a sound and without running any action.
  void ForceClose();

  void BUTTON_button1();
  void BUTTON_button2();
  void BUTTON_close();

 private:
  void answer(Action action);
};

// A caller's hold on the pop-up that it opened. Once closed, a pop-up may be showing somebody else's message.
class PopupTicket {
 public:
  PopupTicket() = default;
  explicit PopupTicket(CommonPopWindow* popup) : popup_(popup), randID_(popup->randID) {}

  // Whether the pop-up still shows the holder's message.
  bool isOpen() const;
  // Closes it by force if so.
  void forceClose();

 private:
  Ref<CommonPopWindow> popup_;
  int randID_ = 0;
};

// The pool of pop-ups. Several can be open at once; the newest lies on top and answers the back key first.
class OverloadWindowMana : public Component, public Instance<OverloadWindowMana> {
 public:
  Prefab<CommonPopWindow> commonPopWindow;

  // The back key presses the button.
  static CommonPopWindow* ComMesageButton1(std::string_view title, std::string_view main, std::string_view button1,
                                           CommonPopWindow::Action func1 = {});
  // The back key presses the second button.
  static CommonPopWindow* ComMesageButton2_EscapeButton2(std::string_view title, std::string_view main,
                                                         std::string_view button1, std::string_view button2,
                                                         CommonPopWindow::Action func1,
                                                         CommonPopWindow::Action func2 = {});
  static bool IsActiveComPopWindow();

  // The first free pop-up; the pool grows when there is none.
  CommonPopWindow* GetPoolComPopWin();

 private:
  void awake() override;

  std::vector<CommonPopWindow*> commonPopWindowPoolList;
};

}  // namespace quarvel
