/*
 * Shows the bonus entries under a heading, offers a paid redraw in a popup, and types the new
 * entries out over the following frames. A redraw stores the finished lines in plusAnimeStr_, and
 * update() then shows a growing prefix of them. While that string is empty, nothing is being typed
 * and update() leaves the text alone.
 */
#include "screens/chests/power_up_panel.h"

#include "economy/hub.h"
#include "economy/items/item_service.h"
#include "economy/items/power_up.h"
#include "engine/frame_time.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "foundation/ids.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "screens/widgets/button.h"
#include "screens/windows/popup.h"

namespace quarvel {

namespace {

using Panel = ItemKobetuEffectSetumeiOnDownItemListWindow;
using PowerUp = ItemGaibuPowerUPMana;

constexpr float kSecondsPerCharacter = 0.03f;
constexpr std::string_view kUnmetColor = "#FF2D54";

std::string heading() { return L::gTMP("強化中のアイテム") + "<size=90%>\n"; }
bool canRedraw() { return PowerUp::IsChangeOK() && MainParameMana::IsUpCry(Panel::kRedrawPrice); }

std::string redrawConditions() {
  std::string text = QORStr::Rep(L::gTMP("n回まで変更可能"), "[0]", std::to_string(PowerUp::kManualDraws));
  if (!PowerUp::IsChangeOK_Times()) text = QORStr::RT_Color(text, kUnmetColor);
  if (!PowerUp::IsChangeOK_Floor()) {
    const std::string floor =
        QORStr::Rep(L::gTMP("前回の記録がn階以上必要"), "[0]", std::to_string(PowerUp::kMinFloor));
    text += "\n" + QORStr::RT_Color(floor, kUnmetColor);
  }
  return text;
}

}  // namespace

// Tags are passed over without being counted, but a '<' with no '>' after it counts as a
// character. For a tag followed by "ab" and a count of 1, the result is the tag and "a".
std::string_view typedPart(std::string_view richText, int characters) {
  std::string_view rest = richText;
  while (characters > 0 && !rest.empty()) {
    const std::size_t tagEnd = rest.starts_with('<') ? rest.find('>') : std::string_view::npos;
    if (tagEnd != std::string_view::npos) {
      rest.remove_prefix(tagEnd + 1);
    } else {
      takeCharacter(rest);
      --characters;
    }
  }
  return richText.substr(0, richText.size() - rest.size());
}

std::string Panel::GetGaibuItemNameStr() {
  std::string lines;
  for (int i = 0; i < PowerUp::GetCurrentItemTimes(); ++i) lines += "    " + PowerUp::GetCurrentItemStr(i) + "\n";
  return lines;
}

void Panel::OpenCheck() {
  if (!KakeraParameMane::GetItemGaibuPowerUPMana().IsItemON()) return;
  object().setActive(true);
  rtf->setHeight(PowerUp::GetCurrentItemTimes() < 2 ? 86 : 114);
  // Ends a typing run that is still going, or the next update() would replace the full list with a
  // partial one.
  plusAnimeStr_.clear();
  setumeiTMP->setText(heading() + GetGaibuItemNameStr());
}

void Panel::Close() { object().setActive(false); }

void Panel::update() {
  if (plusAnimeStr_.empty()) return;
  time_ += Time::deltaTime();
  // The count comes from the total time, not from the number of frames: after 0.1 seconds, 0.1 /
  // 0.03 is cut to 3 characters.
  const std::string_view typed = typedPart(plusAnimeStr_, static_cast<int>(time_ / kSecondsPerCharacter));
  setumeiTMP->setText(heading().append(typed));
  if (typed.size() == plusAnimeStr_.size()) plusAnimeStr_.clear();
}

void Panel::BUTTON_Option() {
  const std::string text =
      fmt::format("<size=35%>\n</size>{}{}<size=45%>\n\n<size=82%>{}<size=55%>\n\n</size><size=80%>{}", heading(),
                  GetGaibuItemNameStr(), L::gTMP("強化中のアイテムを変更することができます"), redrawConditions());
  CommonPopWindow* offer = OverloadWindowMana::ComMesageButton1(
      ItemDataMana::GetItemData_DO(ItemID::i58古の魔石＿).GetName(), text,
      fmt::format("{}x{}", L::GetIcoクリスタル(), kRedrawPrice), [this] { redraw(); });
  offer->button1->interactable = canRedraw();
  offer->SetWH(540, 440);
  offer->allowDismissal();
}

void Panel::redraw() {
  // Tested again, as the balance or the draws left may have changed while the offer was open.
  if (!canRedraw()) return;
  KakeraParameMane::GetItemGaibuPowerUPMana().Change();
  MainParameMana::AddOrUseOldCrystal(-kRedrawPrice);
  // Read after Change(), so that these are the new entries. update() types them out from time 0.
  plusAnimeStr_ = GetGaibuItemNameStr();
  time_ = 0;
  setumeiTMP->setText(heading());
}

}  // namespace quarvel
