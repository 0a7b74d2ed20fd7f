/*
 * Scrolls a long list with a few row objects. In each frame update() turns the finger's pull or
 * the remaining glide into a new content position, scrollTo() clamps it, and recycleRows() moves
 * the rows that left the window to the other end and binds them through the list manager.
 * makeRows() has to come first, as it sets the sizes, the rows and the two id vectors that the
 * rest works on.
 */
#include "screens/lists/recycling_list.h"

#include <algorithm>
#include <cmath>

#include "engine/frame_time.h"
#include "engine/tween.h"
#include "foundation/scene/touch.h"
#include "screens/touch_router.h"
#include "screens/widgets/pointer_forwarders.h"

namespace quarvel {
namespace {

constexpr int kSpareRows = 3;
constexpr float kDragThreshold = 6;  // screen pixels
constexpr float kGlideDamping = 8;   // a second
// Less than a row's pitch in a frame, so that recycling keeps up.
constexpr float kMaxStepShare = 0.99f;

}  // namespace

void UIScrollContent::pop() {
  // A second purchase during the bounce starts it afresh, with no older tween left to pull at the
  // scale.
  killTweens(object());
  object().setLocalScale(kPopScale);
  tweenScale(object(), Vec2(1), 0.12f).ease(Ease::InExpo);
}

void ExtendsListContentMane::rebindRows() { uiScrollC->rebind(); }

void UIScroll::awake() { contentList.empty() ? makeRows() : listContentMane->rebindRows(); }

void UIScroll::makeRows() {
  if (!contentList.empty()) return;
  contentH = contentViewRT->size().y;
  contentSpaceH = contentH + kRowGap;
  maskH = maskRT->size().y;
  canvasBSEnter->enter = buttonEnter;
  canvasBSEnter->exit = buttonExit;

  const int rows = static_cast<int>(maskH / contentSpaceH) + kSpareRows;
  for (int i = 0; i < rows; ++i) contentList.push_back(&content.instantiate(contentViewRT->object()));
  contentListID.resize(rows);
  realContentListID.resize(rows);
  moveToTop();
  // Comes last because the manager answers with setItemTimes(), which binds rows and needs both id
  // vectors at full size.
  listContentMane->setContentList(contentList);
}

void UIScroll::onDisable() {
  grip_ = Grip::None;
  globalDY = 0;
}

void UIScroll::moveToTop() {
  tempCSRTLPosY = -kTopMargin;
  contentViewRT->object().setLocalY(tempCSRTLPosY);
  for (int i = 0; i < makeListTimes(); ++i) {
    contentList[i]->object().setLocalPosition({0, -contentSpaceH * static_cast<float>(i)});
  }
}

void UIScroll::reset() {
  moveToTop();
  setItemTimes(itemTimes);
}

void UIScroll::setItemTimes(int t) {
  itemTimes = seigenTimes = t;
  for (int i = 0; i < makeListTimes(); ++i) bind(i, i);
}

void UIScroll::setSeigenTime(int t) {
  seigenTimes = std::min(itemTimes, t);
  rebind();
}

void UIScroll::rebind() {
  for (int i = 0; i < makeListTimes(); ++i) bind(i, realContentListID[i]);
}

void UIScroll::bind(int listID, int contentID) {
  // Recorded even when the entry lies past an end and the row is hidden, so that the way back
  // works: with 9 rows and a limit of 7, row 0 moved on to entry 9 is hidden, and 9 - 9 leads back
  // to 0.
  realContentListID[listID] = contentID;
  const bool exists = contentID >= 0 && contentID <= seigenTimes;
  contentList[listID]->object().setActive(exists);
  if (!exists) return;
  contentListID[listID] = contentID;
  contentList[listID]->object().setName("row" + std::to_string(contentID));
  listContentMane->itemUpdate(*contentList[listID], listID, contentID);
}

void UIScroll::update() {
  const std::optional<float> drag = readDrag();
  if (drag) globalDY = *drag;
  scrollTo(tempCSRTLPosY - globalDY / maskRT->object().worldScale().y);
  // At 60 frames a second, 1 - 8/60 keeps about 87% of the glide per frame. The floor of 0 stops a
  // frame longer than 1/8 second from reversing it.
  if (!drag) globalDY *= std::max(0.0f, 1 - kGlideDamping * Time::deltaTime());
}

std::optional<float> UIScroll::readDrag() {
  if (!MainTuchCheck::inst->IsGameTouch()) return std::nullopt;
  const AppTouch* touch = AppTouchUtil::GetTouch(0);
  if (!touch || touch->Info == TouchInfo::Ended || touch->Info == TouchInfo::Canceled) {
    grip_ = Grip::None;
    return std::nullopt;
  }

  // Tracked from the press on, so that a drag starts with this frame's movement and does not jump
  // by the threshold.
  const float pulled = lastY_ - touch->y;
  lastY_ = touch->y;
  if (touch->Info == TouchInfo::Began) {
    grip_ = mouseOver && MainTuchCheck::IsBottomMenuAndList(touch->Vec2()) ? Grip::Pressed : Grip::None;
    firstY_ = touch->y;
  } else if (grip_ == Grip::Pressed && std::abs(touch->y - firstY_) > kDragThreshold) {
    grip_ = Grip::Dragging;
    Pointer::cancelClick();  // The row follows the finger, so it would be let go on the button that it pressed.
  }
  if (grip_ != Grip::Dragging) return std::nullopt;
  return std::clamp(pulled, -contentH, contentH);
}

void UIScroll::scrollTo(float y) {
  const float previous = tempCSRTLPosY;
  // Here the last row's bottom rests kRowGap above the window's. With rows 100 high, a pitch of
  // 120, a limit of 10 and a mask of 800, the end is 520, which puts that bottom at 520 - 1200 -
  // 100 = -780.
  const float end = contentH + (contentSpaceH * static_cast<float>(seigenTimes) - maskH) + kRowGap;
  const float maxStep = kMaxStepShare * contentSpaceH;
  // A list that fits its window ends before it begins, and stays at the top.
  y = std::clamp(std::max(std::min(y, end), -kTopMargin), previous - maxStep, previous + maxStep);
  if (y == previous) return;
  tempCSRTLPosY = y;
  contentViewRT->object().setLocalY(y);
  recycleRows(y > previous);
}

void UIScroll::recycleRows(bool movingUp) {
  const auto rows = static_cast<float>(makeListTimes());
  const int direction = movingUp ? 1 : -1;
  for (int i = 0; i < makeListTimes(); ++i) {
    GameObject& row = contentList[i]->object();
    const float top = tempCSRTLPosY + row.localPosition().y;
    // With 9 rows 100 high and a pitch of 120, a row leaves upwards once its top passes 140, its
    // bottom then 40 above the window, and downwards once its top is below -948.
    const bool hasLeft = movingUp ? top > contentH + 2 * kRowGap : top < -contentSpaceH * (rows - 1.1f);
    if (!hasLeft) continue;
    const int entry = realContentListID[i] + direction * makeListTimes();
    row.setLocalY(-contentSpaceH * static_cast<float>(entry));
    bind(i, entry);
  }
}

}  // namespace quarvel
