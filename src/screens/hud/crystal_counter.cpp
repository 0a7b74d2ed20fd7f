/*
 * Shows the crystal balance as a number that runs towards its target, next to the list of active
 * bonuses. SetCrystalDisplyChange() only stores the target and refreshes the bonuses; the number
 * itself moves in CrystalTextUPD(), which has to be called regularly.
 */
#include "screens/hud/crystal_counter.h"

#include <algorithm>

#include "economy/items/item_service.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "foundation/text/localisation.h"

namespace quarvel {
namespace {

constexpr float kStepSeconds = 0.03f;
// Each step closes this share of the gap, and a little more so that it arrives.
constexpr double kStepShare = 0.25;
constexpr double kStepExtra = 1.1;

std::string title() { return L::gTMP("クリパワー"); }
std::string help() { return L::gTMP("クリスタルボー特定の装備が"); }

}  // namespace

void ShopCrystalBonusUIMana::foreseeCaptions() {
  // The functions are handed over, not their results, so the text is looked up when it is needed.
  titleText->foreseenText = title;
  crystalBounusSetumeiText->foreseenText = help;
}

void ShopCrystalBonusUIMana::start() {
  titleText->setText(title());
  crystalBounusSetumeiText->setText(help());
}

void ShopCrystalBonusUIMana::Open() {
  object().setActive(true);
  SetCrystalBounusValueText();
}

void ShopCrystalBonusUIMana::Close() { object().setActive(false); }

void ShopCrystalBonusUIMana::SetCrystalDisplyChange(int balance) {
  targetCrystal = balance;
  SetCrystalBounusValueText();
}

void ShopCrystalBonusUIMana::SetCrystalBounusValueText() {
  std::string lines;
  for (const std::string& line : {KakeraParameMane::getPara48_hinotybi_str(), KakeraParameMane::getPara50_coin_str(),
                                  KakeraParameMane::getPara49_koorinotybi_str()}) {
    if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
  }
  crystalBounusVauleText->setText(lines);
  // Exactly one of the two texts is enabled: the bonus lines, or the explanation when there are
  // none.
  crystalBounusVauleText->setEnabled(!lines.empty());
  crystalBounusSetumeiText->setEnabled(lines.empty());
}

void ShopCrystalBonusUIMana::CrystalTextUPD(float dTime) {
  cryUpdateTime += dTime;
  if (cryUpdateTime <= kStepSeconds) return;
  cryUpdateTime = 0;

  const double target = targetCrystal;
  double& shown = currentCrystalDispley;
  if (shown == target) return;
  const double closer = shown + (target - shown) * kStepShare;
  // From 0 towards 100, the first step gives 25 + 1.1 = 26.1. Without the extra the gap would only
  // shrink by a quarter each time; min and max stop the number on the target itself, which makes
  // the equality test above work.
  shown = shown < target ? std::min(target, closer + kStepExtra) : std::max(target, closer - kStepExtra);
  crystalText->setText(formatFixed(shown, 0));
}

}  // namespace quarvel
