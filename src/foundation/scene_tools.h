#pragma once

#include "engine/render/tinted.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {

// Setters of one part of a transform or a colour, beyond those that GameObject has itself.

inline void PlusLocalPosXY(GameObject& t, float x, float y) { t.setLocalPosition(t.localPosition() + Vec2(x, y)); }
inline void PlusLocalPosY(GameObject& t, float y) { PlusLocalPosXY(t, 0, y); }
inline void SetPosY(GameObject& t, float y) { t.setPosition({t.position().x, y}); }

// These set the size delta, which is the size unless the rectangle is stretched.
inline void SetWH(RectTransform& t, float w, float h) { t.setSizeDelta({w, h}); }
inline void SetW(RectTransform& t, float w) { SetWH(t, w, t.sizeDelta().y); }
inline void SetH(RectTransform& t, float h) { SetWH(t, t.sizeDelta().x, h); }
inline void SetAnchoredPositionY(RectTransform& t, float y) { t.setAnchoredPosition({t.anchoredPosition().x, y}); }

inline void SetColorA(Tinted& t, float a) { t.color.a = a; }
inline void PlusColorA(Tinted& t, float a) { t.color.a += a; }
inline void SetColor(Tinted& t, float r, float g, float b) { t.color = {r, g, b, t.color.a}; }
inline void SetColorRGB(Tinted& t, float rgb) { SetColor(t, rgb, rgb, rgb); }

struct QORColor {
  static constexpr Color c07111{0.7f, 1, 1, 1};
  static constexpr Color c1111 = Color::white();
  static constexpr Color c1045045{1, 0.45f, 0.45f, 1};
  static constexpr Color cFF2D54FF = Color::rgb(0xFF4464);  // a little lighter than its name says
};

}  // namespace quarvel
