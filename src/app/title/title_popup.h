#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace quarvel {

class ButtonW;
class Image;
class RectTransform;
class Text;

// The title's one pop-up. A dialog is built by `init`, `title`, `setumei` (the body text) and one `button` call. The
// buttons leave it open: their actions go on to the next dialog, or call `closeButonON`.
class TitlePopWindow : public Component {
 public:
  using Action = std::function<void()>;

  RectTransform* rTF = nullptr;
  GameObject* setumeiWindow = nullptr;  // the panel behind the body text
  Text* titleText = nullptr;
  Text* setumeiText = nullptr;
  ButtonW* b1 = nullptr;
  ButtonW* b2 = nullptr;
  ButtonW* c1 = nullptr;  // the single, centred button
  GameObject* closeObj = nullptr;

  // Shows it empty. Without a close button the back key does nothing.
  void init(bool setumei, float w, float h, bool closeButtonONOFF);
  void init(bool setumei, float h, bool closeButtonONOFF = true) { init(setumei, kUsualWidth, h, closeButtonONOFF); }
  void closeButton(bool t);
  void title(std::string_view text);
  void setumei(std::string_view text);
  // The last argument makes the back key press the second button, or the only one.
  void button(std::string_view s1, Action a, std::string_view s2, Action b, bool setF2Escape);
  void button(std::string_view s1, Action a, bool setF1Escape);
  void AddCloseFunc(Action a) { closeFunc = std::move(a); }

  void b1ButtonON() { answer(f1); }
  void b2ButtonON() { answer(f2); }
  void c1ButtonON() { answer(f1); }
  void closeButonON();

 private:
  static constexpr float kUsualWidth = 540;

  void bindBackKey(Action action);
  void answer(const Action& action);

  Action f1;
  Action f2;
  Action closeFunc;
};

// Dims the title behind its dialogs, and can carry a line of text.
class TitleCommonBlackBackWall : public Component {
 public:
  Image* wallImage = nullptr;
  Text* text = nullptr;

  void ON(bool onFead);
  void OFF();
};

}  // namespace quarvel
