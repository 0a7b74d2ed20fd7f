#pragma once

#include <functional>

#include "screens/widgets/window.h"

namespace quarvel {

class Image;
class ItemParame;
class Sprite;
class Text;

// Shows the item that a chest or the shop has just raised. A memorable find also opens the way for the review prompt.
class ItemGetWindow : public ExtWindow {
 public:
  Text* titleText = nullptr;
  Text* nameText = nullptr;
  Text* setumeiText = nullptr;  // description and value
  Image* icoImage = nullptr;

  // The review prompt may follow the closing of this window, or that of the options or the item list. Never cleared.
  bool isReviewOpen_ItemGetWindowClose = false;
  bool isReviewOpen_OptionCloseOrItemList = false;

  void onTakarabakoWindow(const ItemParame& item, const Sprite* ico, std::function<void()> withCloseFunc);
  void Open() override;
  void Close() override;
  void BUTTON_Close() { Close(); }

 private:
  void noteMemorableFind(const ItemParame& item);

  std::function<void()> withCloseFunc_;
};

}  // namespace quarvel
