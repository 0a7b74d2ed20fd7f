/*
 * Shows an item that was just gained and runs the caller's callback on closing. onTakarabakoWindow
 * stores the callback, opens the window, fills it and then weighs the item for the review prompt.
 * That last step can raise two flags, which stay up for whoever reads them later.
 */
#include "screens/chests/item_window.h"

#include "economy/items/item_value.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/actions.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"

namespace quarvel {

namespace {

// The items below this one are common, and so are these.
constexpr int kFirstRareItem = ItemID::i20ヒュドラの毒矢;
constexpr int kCommonItems[] = {ItemID::i24グングニル, ItemID::i33召喚の書＿, ItemID::i36金の箱,
                                ItemID::i44魔法のランプ, ItemID::i46ファイアーソード};
// Every level of these is a delight.
constexpr int kPrizedItems[] = {ItemID::i23王の王冠＿,   ItemID::i25レーヴァテイン, ItemID::i26ゲイボルグ,
                                ItemID::i34覚醒アーマー, ItemID::i35覚醒ソード,     ItemID::i37覚醒アーマー1,
                                ItemID::i38覚醒ソード1,  ItemID::i40ミョルニル};
// And these are, once they near their maximum.
constexpr int kLatePrizedItems[] = {ItemID::i21デュランダル, ItemID::i22ミスティルテイン, ItemID::i42ゲート＿＿,
                                    ItemID::i43ダークゲート};

bool isAmong(int itemID, std::span<const int> ids) { return std::ranges::count(ids, itemID) > 0; }

}  // namespace

// A new call replaces the callback of the previous one, so a window that is filled again before it
// closes runs just the latest.
void ItemGetWindow::onTakarabakoWindow(const ItemParame& item, const Sprite* ico, std::function<void()> withCloseFunc) {
  withCloseFunc_ = std::move(withCloseFunc);
  Open();
  icoImage->sprite = ico;
  nameText->setText(item.name);
  setumeiText->setText(item.setumei + "\n" + item.paraStr_NoGaibu);
  noteMemorableFind(item);
}

void ItemGetWindow::Open() {
  WinActiveTrueAndEscape();
  titleText->setText(L::gTMP("アイテムを獲得しました！"));
}

// The window is deactivated first, so the callback runs with it already closed.
void ItemGetWindow::Close() {
  WinActiveFalse();
  NullSafe(withCloseFunc_);
}

// The flags are joined with |=, so an ordinary find never lowers what an earlier one raised.
void ItemGetWindow::noteMemorableFind(const ItemParame& item) {
  if (item.itemID < kFirstRareItem || isAmong(item.itemID, kCommonItems)) return;
  const bool completed = item.lv == item.lvmax;
  // This item counts at its maximum level alone, and then for both flags; its first level does not
  // count, unlike that of the items below.
  if (item.itemID == ItemID::i39ギルド帽子) {
    isReviewOpen_OptionCloseOrItemList |= completed;
    isReviewOpen_ItemGetWindowClose |= completed;
    return;
  }

  // With a maximum of 10, level 8 is near enough and level 7 is not.
  const bool nearlyCompleted = static_cast<float>(item.lv) >= 0.8f * static_cast<float>(item.lvmax);
  isReviewOpen_OptionCloseOrItemList |= item.lv == 1 || completed;
  // A prized item raises this at any level, a late-prized one from four fifths of its maximum.
  // Other rare items leave it as it was, even when completed.
  isReviewOpen_ItemGetWindowClose |=
      isAmong(item.itemID, kPrizedItems) || (nearlyCompleted && isAmong(item.itemID, kLatePrizedItems));
}

}  // namespace quarvel
