/*
 * Tests the user interface by building small widget trees under one canvas, posting input events
 * and running frames until the widgets have reacted. Listener records which pointer callbacks
 * reach an object, and the fixture supplies hit targets, scroll views and whole gestures. Input is
 * queued by Input::post and takes effect in a later Application::frame, so expectations follow at
 * least one frame. The last test draws a full screen of widgets and checks single pixels and the
 * number of batches.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "drive/picture.h"
#include "engine/application.h"
#include "engine/render/capture.h"
#include "engine/scene/scene.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "platform/storage/folders.h"

namespace quarvel {
namespace {

using Kind = InputEvent::Kind;

// Strings the callbacks together in the order heard, so one comparison shows both which came and
// which stayed away.
struct Listener : PointerHandler {
  bool takesPresses() const override { return presses; }
  void onPointerEnter() override { heard += "enter "; }
  void onPointerExit() override { heard += "exit "; }
  void onPointerDown(Vec2) override { heard += "down "; }
  void onPointerUp() override { heard += "up "; }
  void onPointerClick() override { heard += "click "; }

  bool presses = true;
  std::string heard;
};

class UiTest : public testing::Test {
 protected:
  UiTest() { canvas.add<Canvas>(); }

  // A hit target, placed from its parent's bottom left.
  static GameObject& box(GameObject& parent, Vec2 position, Vec2 size, Color color = {}) {
    GameObject& object = parent.addChild("box");
    object.add<Image>(nullptr, color).rect().place({0, 0}, position, size);
    return object;
  }

  ScrollView& scrollView(Vec2 position, Vec2 size) {
    GameObject& view = box(canvas, position, size, Color::grey(0.3f));
    view.add<ClipMask>();
    ScrollView& scroll = view.add<ScrollView>();
    // The content hangs from the view's top edge and is 1000 high, so a view of height 400 can
    // scroll by 1000 - 400 = 600.
    scroll.content = &view.addChild("content").rect().place({0, 1}, {0, 0}, {size.x, 1000});
    return scroll;
  }

  // Needs at least one point, as the first and last are read without a check. The press, every
  // move and the release get a frame each, and the first point is also sent as a move, so n points
  // take n + 2 frames.
  static void gesture(std::initializer_list<Vec2> points) {
    Input::post({Kind::Press, *points.begin()});
    Application::frame();
    for (const Vec2 point : points) {
      Input::post({Kind::Move, point});
      Application::frame();
    }
    Input::post({Kind::Release, *(points.end() - 1)});
    Application::frame();
  }

  // Initialised before the constructor's body runs, which is why the body can already add the
  // Canvas to it. The scene owns the object; the fixture only refers to it.
  GameObject& canvas = Scene::root().addChild("canvas");
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsAndTheResolution) {
  // The insets are left, top, right and bottom: on the 720 x 1280 canvas the panel spans 20 to 620
  // across and 200 to 1200 upwards.
  RectTransform& panel = canvas.addChild("panel").rect().stretch(20, 80, 100, 200);
  RectTransform& corner = panel.object().addChild("corner").rect().place({1, 1}, {-10, -10}, {40, 60});
  EXPECT_EQ(panel.size(), Vec2(600, 1000));
  // Measured from the panel's centre to the corner's own top right: 600 / 2 - 10 = 290 and 1000 /
  // 2 - 10 = 490.
  EXPECT_EQ(corner.object().localPosition(), Vec2(290, 490));
  EXPECT_EQ(corner.worldBounds(), (Rect{{570, 1130}, {610, 1190}}));
  Screen::setResolution(360, 640);
  // At half the resolution the layout is scaled, not laid out anew, so each world coordinate is
  // halved.
  EXPECT_EQ(corner.worldBounds(), (Rect{{285, 565}, {305, 595}}));
}

TEST_F(UiTest, TheHitTestGivesEveryTargetFrontToBack) {
  GameObject& back = box(canvas, {0, 0}, {200, 200});
  back.add<ClipMask>();
  GameObject& clear = box(back, {100, 100}, {300, 300}, Color::clear());
  // Lies in front of the other two but is no raycast target, so it must neither appear in the hits
  // nor block them.
  box(canvas, {0, 0}, {200, 200}).get<Image>()->raycastTarget = false;
  std::vector<GameObject*> hits;
  Canvas::hitTest({150, 150}, hits);
  EXPECT_THAT(hits, testing::ElementsAre(&clear, &back));
  // The transparent box reaches from 100 to 400, but its parent's mask cuts it off at 200, so
  // nothing is hit here.
  EXPECT_EQ(Canvas::topHit({250, 250}), nullptr);
}

TEST_F(UiTest, APressAndItsReleaseHaveAFrameEachAndReachForwardersOnADisabledButton) {
  GameObject& area = box(canvas, {0, 0}, {300, 300});
  Listener& ancestor = area.add<Listener>();
  Button& button = box(area, {0, 0}, {100, 100}).add<Button>();
  Listener& forwarder = button.object().add<Listener>();
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  button.interactable = false;

  Input::post({Kind::Press, {50, 50}});
  // Posted together with the press, yet held back until the next frame, so that code polling
  // pointerDown and pointerUp sees each in a frame of its own.
  Input::post({Kind::Release, {50, 50}});
  Application::frame();
  EXPECT_TRUE(Input::pointerDown() && !Input::pointerUp());
  Application::frame();
  // A button that is not interactable only withholds onClick; other handlers on its object still
  // hear the click. The ancestor is entered too, but the press stops at the nearest taker.
  EXPECT_EQ(forwarder.heard, "enter down up click ");
  EXPECT_EQ(ancestor.heard, "enter ");
  EXPECT_EQ(clicks, 0);

  button.interactable = true;
  // Released outside the 100 x 100 button, so no click; the next gesture moves as well but ends
  // inside and counts.
  gesture({{50, 50}, {200, 200}});
  EXPECT_EQ(clicks, 0);
  gesture({{50, 50}, {80, 80}});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ADragThatScrollsCancelsTheClickAndStopsAtTheEnd) {
  ScrollView& scroll = scrollView({0, 0}, {300, 400});
  // Covers the top 400 of the content, which is just what the view shows before it scrolls, so the
  // press lands on this row.
  Listener& row = box(scroll.content->object(), {0, 600}, {300, 400}).add<Listener>();
  gesture({{50, 50}, {50, 150}});
  EXPECT_EQ(row.heard, "enter down up ");
  EXPECT_GE(scroll.offset(), 100);
  Application::runFor(3);
  // After the release the content glides on until it rests at the end of its range, 600.
  EXPECT_EQ(scroll.offset(), 600);
}

TEST_F(UiTest, SoDoesAFlickThatFitsIntoOneFrame) {
  ScrollView& scroll = scrollView({0, 0}, {300, 400});
  Listener& row = box(scroll.content->object(), {0, 600}, {300, 400}).add<Listener>();
  Input::post({Kind::Press, {50, 50}});
  Input::post({Kind::Move, {50, 150}});
  Input::post({Kind::Release, {50, 150}});
  Application::runFor(0.1);
  EXPECT_EQ(row.heard, "enter down up ");
  EXPECT_GE(scroll.offset(), 100);
}

TEST_F(UiTest, ASliderAndATextFieldTakeInput) {
  Slider& slider = box(canvas, {100, 0}, {400, 50}).add<Slider>();
  slider.setRange(10, 14);
  gesture({{110, 20}, {360, 300}});
  // (360 - 100) / 400 = 0.65 of the range 10 to 14 is 12.6, which becomes the whole number 13. The
  // pointer ends far above the slider, but a drag once begun goes on.
  EXPECT_EQ(slider.value(), 13);

  TextInput& field = box(canvas, {0, 100}, {400, 50}).add<TextInput>();
  field.characterLimit = 3;
  gesture({{10, 120}});
  Input::post({.kind = Kind::Text, .text = "あいうえ"});
  // The limit counts characters, not bytes: the fourth is dropped, and Backspace then takes the
  // third.
  Input::post({Kind::Backspace});
  // A press elsewhere ends the editing, so the "x" that follows is ignored.
  gesture({{600, 600}});
  Input::post({.kind = Kind::Text, .text = "x"});
  Application::frame();
  EXPECT_EQ(field.text(), "あい");
}

// Also leaves build/shots/gallery.png, to be looked at after a change to drawing or text.
TEST_F(UiTest, EveryWidgetAndScriptIsDrawnInFewCalls) {
  box(canvas, {0, 0}, {720, 1280}, Color::rgb(0x204060));
  const char* samples[] = {
      ("Quarvel jig: <b>bold</b>, <s>struck</s>, <color=#6DF>été ¿año?</color> <size=60%>small</size> "
       "<sprite=\"QOREmoji\" index=4>25\t<alpha=#80>faint"),
      "勇者と兵士が二千五百階の塔を登ります。「骨」の字はどうでしょう。",
      "勇者和士兵一起攀登两千五百层的高塔，赢取金币。", "勇者與士兵一起攀登兩千五百層的高塔，贏取金幣。",
      "용사와 병사가 이천오백 층의 탑을 함께 올라갑니다."};
  float y = 1280;
  for (const char* sample : samples) {
    // y starts at the canvas's top edge and drops by 130 per card, leaving 10 between cards of
    // height 120.
    GameObject& card = box(canvas, {40, y -= 130}, {640, 120});
    card.get<Image>()->sprite = Sprite::get("ui/well");
    Text& text = card.addChild("text").add<Text>(sample, TextStyle{.fontSize = 34, .align = HAlign::Left});
    text.rect().stretch(16, 8, 16, 8);
    text.outlineWidth = 3;
    text.outlineColor = Color::rgb(0xA03030);
    EXPECT_FALSE(text.overflows());
  }
  for (int i = 0; i < 4; ++i) {
    Button& button = box(canvas, {40 + 160 * i, 480}, {128, 128}).add<Button>();
    Image& face = *button.object().get<Image>();
    face.sprite = Sprite::get("items/23");
    button.interactable = i != 1;
    face.greyscale = i == 2;
    face.fillAmount = i == 3 ? 0.5f : 1;
  }
  Slider& slider = box(canvas, {40, 400}, {640, 30}, Color::black()).add<Slider>();
  slider.fill = &box(slider.object(), {}, {}, Color::rgb(0xFFCC33)).rect().stretch();
  slider.setRange(0, 4);
  slider.setValue(3);
  TextInput& field = box(canvas, {40, 320}, {640, 60}, Color::black()).add<TextInput>();
  field.label = &field.object().addChild("label").add<Text>();
  field.label->rect().stretch();
  field.setText("typed <b> stays as typed");
  // The alpha of 7 must be limited to 1 before the group's 0.5 applies; 7 * 0.5 would still be
  // opaque, and the half-and-half mix checked below would fail.
  GameObject& faded = box(scrollView({40, 40}, {640, 240}).content->object(), {0, 0}, {320, 1000}, {1, 0, 0, 7});
  faded.add<CanvasGroup>().alpha = 0.5f;

  PictureBackend backend;
  const Bitmap picture = backend.takePicture();
  // Picture rows count from the top: row 1100 is 180 above the bottom edge, inside the view, and
  // row 1260 is 20 above it, under the view's lower edge at 40. The red box reaches further down,
  // so the background's 0x20 there shows that the mask cuts it.
  const Rgba inside = picture.at(100, 1100), below = picture.at(100, 1260);
  // Red at half strength over grey 0.3, which is about 77 of 255.
  EXPECT_NEAR(inside.r, (255 + 77) / 2.0, 1);
  EXPECT_NEAR(inside.g, 77 / 2.0, 1);
  EXPECT_EQ(below.r, 0x20);
  EXPECT_EQ(Renderer(backend).build({720, 1280}).batches.size(), 2u);
  std::ofstream(platform::assetsFolder().parent_path() / "shots/gallery.png") << Capture::png(picture);
}

}  // namespace
}  // namespace quarvel
