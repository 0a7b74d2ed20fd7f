#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace quarvel::Feldry::UI {

enum class UIGradientBlendMode { Override, Multiply };
enum class UIGradientType { Linear, Corner, ComplexLinear };

// A run of colours through any number of keys. The keys of each kind are in order of time, from 0 to 1.
struct KeyedGradient {
  struct ColorKey {
    Color color;  // its alpha is not used
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  Color evaluate(float time) const;

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
};

// Tints the graphic on its object with a gradient that spans the object's rectangle at any angle.
class UIGradient : public VertexEffect {
 public:
  UIGradientBlendMode BlendMode = UIGradientBlendMode::Multiply;
  // A type that the subclass does not draw gives black.
  UIGradientType GradientType;

  float Intensity() const { return intensity; }
  void Intensity(float value) { intensity = clamp01(value); }
  // Degrees, kept within one turn. At 0 the gradient runs upwards.
  float Angle() const { return angle; }
  void Angle(float degrees);

  void modify(UiMesh& mesh) const override;

 protected:
  explicit UIGradient(UIGradientType type) : GradientType(type) {}

  // `point` lies in the unit square, which has been turned by the angle.
  virtual Color colorAt(Vec2 point) const = 0;

 private:
  float intensity = 1;
  float angle = 0;
};

// The two-colour gradient.
class UIGradient2 : public UIGradient {
 public:
  UIGradient2() : UIGradient(UIGradientType::Linear) {}

  Color LinearColor1 = Color::rgb(0xFFEB04);  // at the top
  Color LinearColor2 = Color::rgb(0xFF0000);  // at the bottom

 private:
  Color colorAt(Vec2 point) const override;
};

// The gradient between four corner colours, or through many keys. For the latter it first cuts the mesh along the line
// of each key, as colours exist only at vertices.
class UIGradient4 : public UIGradient {
 public:
  UIGradient4() : UIGradient(UIGradientType::Corner) {}

  Color CornerColorUpperLeft = Color::rgb(0xFF0000);
  Color CornerColorUpperRight = Color::rgb(0xFFEB04);
  Color CornerColorLowerRight = Color::rgb(0x00FF00);
  Color CornerColorLowerLeft = Color::rgb(0x0000FF);
  KeyedGradient LinearGradient;

  void modify(UiMesh& mesh) const override;

 private:
  Color colorAt(Vec2 point) const override;
  void cutAtKeys(UiMesh& mesh) const;
};

}  // namespace quarvel::Feldry::UI
