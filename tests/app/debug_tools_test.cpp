/*
 * Feeds the frame rate label frames of chosen length, and checks that a call to the iOS bridge
 * returns false and logs one error.
 */
#include "app/debug_tools.h"

#include <gmock/gmock.h>

#include "app/ios_bridge.h"
#include "engine/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace quarvel {
namespace {

using testing::StartsWith;

TEST(DebugTools, TheLabelShowsTheSlowestOfTheLastThreeFrames) {
  GameObject& object = Scene::root().addChild("frame rate");
  Text& label = object.add<Text>();
  object.add<DebugFPS>().text = &label;
  // The last three frames are 0.1, 0.02 and 0.02, and 1 / 0.1 gives 10.0. One more short frame
  // pushes the long one out, and 1 / 0.02 gives 50.0.
  for (const double frameTime : {0.02, 0.1, 0.02, 0.02}) Application::frame(frameTime);
  EXPECT_THAT(label.text(), StartsWith("FPS : 10.0\n"));
  Application::frame(0.02);
  EXPECT_THAT(label.text(), StartsWith("FPS : 50.0\n"));
}

TEST(DebugTools, TheIosBridgeReportsThatItIsNotThere) {
  EXPECT_FALSE(iOSPlugin::iCloudSaveIntValue("key", 1));
  EXPECT_EQ(loggedErrorCount(), 1);
}

}  // namespace
}  // namespace quarvel
