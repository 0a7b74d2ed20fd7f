/*
 * Builds the request for a review as three windows under one root: a question, and a follow-up for
 * either answer. The root starts inactive. Pointers to the three windows go into the OuenWindowC
 * component and the buttons are bound to its handlers, so this code does not choose which page
 * shows.
 */
#include "scenes/kit/kit.h"
#include "scenes/options/option_pages.h"
#include "screens/options/review_window.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;
using Side = Window::Side;

constexpr float kEmblemHeight = 116;

// Each page is a window of its own, under a picture.
Window page(OuenWindowC& review, float height, std::string_view emblem) {
  const Window made = window(review.object(), "review", {580, height});
  image(made.body, "ui/rays", top(-42, 180, 180), kGold.withAlpha(0.4f));
  icon(made.body, emblem, top(-8, 112, 112));
  return made;
}

// Keeps the text clear of the emblem above and of the given number of button rows below. With 2
// rows the bottom margin is twice the sum of kButtonHeight and kGap.
Place message(int buttonRows) { return fill(0, kEmblemHeight, 0, buttonRows * (kButtonHeight + kGap)); }

}  // namespace

OuenWindowC& buildReviewWindow(GameObject& parent) {
  GameObject& root = group(parent, "review_request");
  root.setActive(false);
  auto& review = root.add<OuenWindowC>();
  // The bound handlers hold a plain pointer to the component, so the buttons must not outlive it.
  const auto on = [&review](void (OuenWindowC::*handler)()) { return std::bind_front(handler, &review); };

  const Window question = page(review, 400, "icons/hero");
  review.win1 = &question.root;
  caption(question.body, "このゲームは面白いですか", message(1), kTitle.wrapped());
  localise(*question.choice("yes", Side::Right, ButtonKind::Primary, on(&OuenWindowC::win1YES)).buttonTMP, "はい！");
  localise(*question.choice("no", Side::Left, ButtonKind::Secondary, on(&OuenWindowC::win1NO)).buttonTMP, "いいえ");

  const Window yes = page(review, 600, "icons/review");
  review.winYES = &yes.root;
  review.yesSetumei = &label(yes.body, "review.thanks", message(2), kBody.wrapped().top());
  // Raised by one button row to sit above the two choices, and as wide as two buttons with a gap
  // between them. This is why the text above uses message(2).
  button(yes.body, "review.store", "レビュー", bottom(kButtonHeight + kGap, 2 * kButtonWidth + kGap, kButtonHeight),
         ButtonKind::Primary, on(&OuenWindowC::winYES_rebyu));
  localise(*yes.choice("report", Side::Right, ButtonKind::Secondary, on(&OuenWindowC::winYES_houkoku)).buttonTMP,
           "応援報告");
  review.atodeText = yes.choice("later", Side::Left, ButtonKind::Secondary, on(&OuenWindowC::winYES_atode)).buttonTMP;

  const Window no = page(review, 420, "icons/mail");
  review.winNO = &no.root;
  caption(no.body, "不具合があれば", message(1), kBody.wrapped());
  localise(*no.choice("report", Side::Right, ButtonKind::Primary, on(&OuenWindowC::winNO_houkoku)).buttonTMP,
           "応援報告");
  localise(*no.choice("close", Side::Left, ButtonKind::Secondary, on(&OuenWindowC::winNO_close)).buttonTMP, "閉じる");
  return review;
}

}  // namespace quarvel
