#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

namespace quarvel {

class ButtonScriptEnter;
class ButtonScriptUpDownExit;
class HeroListContent;
class KakeraListContent;
class MainGame;
class RectTransform;
class ShopListContent;
class SoldierListContent;
class UIScroll;

// One row of a list. Of the four sets of views it has the one that its list uses.
class UIScrollContent : public Component {
 public:
  ShopListContent* shopListContent = nullptr;
  HeroListContent* heroListContent = nullptr;
  SoldierListContent* soldierListContent = nullptr;
  KakeraListContent* itemListContent = nullptr;
  ButtonScriptUpDownExit* buttonScript1 = nullptr;  // presses on the row itself

  static constexpr float kPopScale = 1.035f;

  // The little bounce that confirms a purchase.
  void pop();
};

// The base of the list managers, which bind rows to entries. A `listID` is the index of a row object and a `contentID`
// that of an entry; entry k is always shown by row k modulo the number of rows.
class ExtendsListContentMane : public Component {
 public:
  MainGame* mainC = nullptr;
  UIScroll* uiScrollC = nullptr;

  // The rows have been made: keep them, wire them and give the list its length.
  virtual void setContentList(const std::vector<UIScrollContent*>& /*rows*/) {}
  virtual void itemUpdate(UIScrollContent& /*content*/, int /*listID*/, int /*contentID*/) {}
  // Rows made ahead are shown for the first time: they are bound again to what the entries are now.
  virtual void rebindRows();

 protected:
  std::vector<UIScrollContent*> contentList;  // empty until its list makes its rows
};

// A vertical list of any length made of a few row objects: a row that leaves at one end comes back at the other, bound
// to the next entry. It follows a dragging finger and glides on after release. The rows are made by makeRows(), at the
// latest when the list is first shown; until then setSeigenTime() and reset() have nothing to do.
class UIScroll : public Component {
 public:
  static constexpr float kRowGap = 20;
  static constexpr float kTopMargin = 100;  // from the top of the mask to the first row

  // Whether the pointer is over a list or on one of its rows. Only then does a press start a drag.
  static inline bool mouseOver = false;

  RectTransform* maskRT = nullptr;         // the window; its pivot is on its top edge
  RectTransform* contentViewRT = nullptr;  // the moving parent of the rows, one row high
  ExtendsListContentMane* listContentMane = nullptr;
  Prefab<UIScrollContent> content;  // its pivot is on its top edge
  ButtonScriptEnter* canvasBSEnter = nullptr;

  // Makes the rows and hands them to the manager, which binds them, unless that is done. Before the list is first
  // shown, so that what its rows show can be rasterised ahead of need.
  void makeRows();
  // Sets the highest content id and binds the rows from the first entry on.
  void setItemTimes(int t);
  // Shows only the entries up to `t` ("seigen": limit), and rebinds every row where it is.
  void setSeigenTime(int t);
  // Returns to the top.
  void reset();
  // Binds every row again to the entry that it stands for.
  void rebind();

  const std::vector<int>& getContentListID() const { return contentListID; }
  int getContentIDFromListID(int listID) const { return contentListID[listID]; }

  static void buttonEnter(int /*id*/) { mouseOver = true; }
  static void buttonExit(int /*id*/) { mouseOver = false; }
  static void buttonDown() { mouseOver = true; }
  static void buttonUp() { mouseOver = false; }

 private:
  enum class Grip { None, Pressed, Dragging };

  void awake() override;
  void onDisable() override;
  void update() override;
  // How many screen pixels the finger pulled the content down in this frame, if it is dragging.
  std::optional<float> readDrag();
  void moveToTop();
  void scrollTo(float y);
  void recycleRows(bool movingUp);
  void bind(int listID, int contentID);
  int makeListTimes() const { return static_cast<int>(contentList.size()); }

  std::vector<UIScrollContent*> contentList;
  std::vector<int> contentListID;      // the entry that a row last showed
  std::vector<int> realContentListID;  // the entry that it stands for, which may lie beyond either end
  float contentH = 0;
  float contentSpaceH = 0;  // the pitch of the rows
  float maskH = 0;
  int itemTimes = 0;
  int seigenTimes = 0;
  float tempCSRTLPosY = 0;  // where the content stands
  float globalDY = 0;       // the glide, in screen pixels a frame
  Grip grip_ = Grip::None;
  float firstY_ = 0;  // of the finger
  float lastY_ = 0;
};

}  // namespace quarvel
