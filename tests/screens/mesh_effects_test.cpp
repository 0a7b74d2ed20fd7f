/*
 * Checks the colours that gradients give to vertices and the triangles that a polygon produces,
 * without starting the game. Each test puts an effect on one element of 200 by 100 units. shaded()
 * runs a gradient over a white quad of the same size around the origin, so the gradient spans the
 * quad from edge to edge.
 */
#include <gtest/gtest.h>

#include <array>
#include <glm/common.hpp>

#include "engine/log.h"
#include "engine/scene/scene.h"
#include "screens/effects/gradient.h"
#include "screens/effects/polygon.h"

namespace quarvel {
namespace {

using namespace Feldry::UI;

constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kBlue = Color::rgb(0x0000FF);

class MeshEffectsTest : public testing::Test {
 protected:
  // The element is declared further down, but its initialiser runs before this body, so it exists
  // here.
  MeshEffectsTest() { element.rect().setSizeDelta({200, 100}); }

  // A white quad over the element, after the effect.
  static UiMesh shaded(const VertexEffect& effect) {
    UiMesh mesh;
    addQuad(mesh, {{-100, -50}}, {{-100, 50}}, {{100, 50}}, {{100, -50}});
    effect.modify(mesh);
    return mesh;
  }

  static void expectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.005);
    EXPECT_NEAR(actual.g, expected.g, 0.005);
    EXPECT_NEAR(actual.b, expected.b, 0.005);
  }

  GameObject& element = Scene::root().addChild("element");
};

TEST_F(MeshEffectsTest, TwoColoursRunUpwardsAndTurnWithTheAngle) {
  auto& gradient = element.add<UIGradient2>();
  gradient.LinearColor1 = kBlue;
  gradient.LinearColor2 = kRed;
  for (const UiVertex& vertex : shaded(gradient)) expectColor(vertex.color, vertex.position.y > 0 ? kBlue : kRed);

  // Angles are brought into the range of a full turn: -90 becomes 270, and the first colour moves
  // from the top to the left.
  gradient.Angle(-90);
  EXPECT_EQ(gradient.Angle(), 270);
  for (const UiVertex& vertex : shaded(gradient)) expectColor(vertex.color, vertex.position.x < 0 ? kBlue : kRed);

  gradient.Angle(360);
  gradient.Intensity(0.5f);
  // The full turn acts like no turn, so the first vertex, at the bottom left, is red again. Half
  // the intensity mixes it evenly with white: (1 + 0) / 2 = 0.5 for green and blue.
  expectColor(shaded(gradient).front().color, {1, 0.5f, 0.5f});
}

TEST_F(MeshEffectsTest, AnInnerKeyCutsTheMeshExactlyWhereItsColourLies) {
  auto& gradient = element.add<UIGradient4>();
  gradient.GradientType = UIGradientType::ComplexLinear;
  gradient.LinearGradient.colorKeys = {{kRed, 0}, {kRed, 1}};
  // Two triangles, as before: keys at the two ends need no cut.
  EXPECT_EQ(shaded(gradient).size(), 6);

  gradient.LinearGradient.colorKeys = {{kRed, 0}, {kBlue, 0.25f}, {kRed, 1}};
  for (const float angle : {0.0f, 30.0f, 135.0f, 200.0f, 300.0f}) {
    gradient.Angle(angle);
    const UiMesh mesh = shaded(gradient);
    ASSERT_GT(mesh.size(), 6) << angle;
    for (const UiVertex& vertex : mesh) {
      // A vertex that is not one of the four corners was made by a cut, and must lie on the blue
      // key's line at every angle.
      if (glm::abs(vertex.position) != Vec2(100, 50)) expectColor(vertex.color, kBlue);
    }
  }
}

TEST_F(MeshEffectsTest, AnElementWithoutAreaKeepsItsColours) {
  element.rect().setSizeDelta({0, 100});
  auto& gradient = element.add<UIGradient4>();
  gradient.GradientType = UIGradientType::ComplexLinear;
  gradient.LinearGradient.colorKeys = {{kBlue, 0.5f}};
  for (const UiVertex& vertex : shaded(gradient)) EXPECT_EQ(vertex.color, Color::white());
}

TEST_F(MeshEffectsTest, PolygonClampsItsRadiiAndBecomesARing) {
  auto& polygon = element.add<CustomUI::UIPolygon>(4);
  // The radius 2 is clamped to 1 and logs one error; 0.5 stays.
  polygon.SetValue(std::array{2.0f, 0.5f});
  EXPECT_EQ(loggedErrorCount(), 1);
  UiMesh filled;
  polygon.populate(filled);
  // Four sides of one triangle each. The radii are shares of half the size: 1 * 100 to the right,
  // 0.5 * 50 = 25 upwards.
  ASSERT_EQ(filled.size(), 12);
  EXPECT_EQ(filled[1].position, Vec2(100, 0));
  EXPECT_NEAR(filled[2].position.y, 25, 0.001);

  polygon.SetFilled(0.25f);
  UiMesh ring;
  polygon.populate(ring);
  // A ring needs two triangles for each side, 4 * 6 = 24 vertices. Filling a quarter puts the
  // inner edge at 100 * (1 - 0.25) = 75.
  ASSERT_EQ(ring.size(), 24);
  EXPECT_EQ(ring[0].position, Vec2(75, 0));
}

}  // namespace
}  // namespace quarvel
