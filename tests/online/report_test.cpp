/*
 * Opens the report panel in a window on the title screen and sends from it twice: once with too
 * little text, once with enough but no way to write the archive.
 */
#include "engine/ui/text_input.h"
#include "foundation/text/localisation.h"
#include "online/online_fixture.h"
#include "online/reports/problem_report.h"
#include "scenes/kit/kit.h"
#include "scenes/online/report_panel.h"

namespace quarvel {
namespace {

using ProblemReportTest = OnlineTest;

TEST_F(ProblemReportTest, ATooShortTextIsIgnoredAndAnArchiveThatCannotBeWrittenIsASendError) {
  goOnline();
  const kit::Window window = kit::window(*driver.scene().titleCanvas, "report", {624, 764});
  HuguaiHoukokuNet& panel = buildReportPanel(window.body);
  window.root.setActive(true);
  panel.houkokuOpen();
  // A folder that is not empty stands where the archive belongs, and a file cannot replace it.
  std::filesystem::create_directories(home / "data/aaa.zip/in the way");

  driver.run("expect-text NET TIME\ntap 360 640\ntype 不具\npress report.send");
  EXPECT_EQ(panel.inputField->text(), "不具");
  // Typing adds to the two characters that were kept, which makes nine.
  driver.run("tap 360 640\ntype 合がありました\npress report.send");
  EXPECT_EQ(panel.result->text(), L::g("送信エラ"));
  EXPECT_TRUE(sent("sendMail").empty());
}

}  // namespace
}  // namespace quarvel
