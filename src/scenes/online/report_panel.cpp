/*
 * Lays out the problem report form and ties its send button to the behaviour that is put on the
 * same body. The explanation stands at the top and the button with the clocks at the bottom, with
 * the result just above them.
 */
#include "scenes/online/report_panel.h"

#include "online/reports/problem_report.h"
#include "scenes/kit/kit.h"

namespace quarvel {

using namespace kit;
using namespace theme;

HuguaiHoukokuNet& buildReportPanel(GameObject& body) {
  constexpr float kExplanationHeight = 100;
  constexpr float kResultHeight = 64;
  constexpr float kAboveButton = kButtonHeight + kGap;
  constexpr std::size_t kLongestReport = 1000;

  auto& report = body.add<HuguaiHoukokuNet>();
  report.setumeiText = &label(body, "explanation", acrossTop(0, kExplanationHeight), kSmall.wrapped().left());
  // The field has no height of its own: it takes what the other parts leave, so a taller body
  // gives a taller field.
  report.inputField =
      &textField(body, "report.text", fill(0, kExplanationHeight + kGap, 0, kAboveButton + kResultHeight), true);
  report.inputField->characterLimit = kLongestReport;
  report.result =
      &label(body, "result", acrossBottom(kAboveButton - kGap / 2, kResultHeight), kSmall.wrapped().in(kGold));
  report.timeCheckText = &label(body, "clocks", bottomLeft(0, 0, 300, kButtonHeight), kSmall.left().in(kMutedText));
  // The handler refers to the behaviour on the body, the button's parent.
  ButtonW& send = button(body, "report.send", bottomRight(0, 0, kButtonWidth, kButtonHeight), ButtonKind::Primary,
                         [&report] { report.sousin(); });
  report.sousinButton = &send;
  report.sousinButtonText = send.buttonTMP;
  return report;
}

}  // namespace quarvel
