#pragma once

#include "engine/render/tinted.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace quarvel {

class Text;

// The label of the windows and pop-ups: the engine's rich text, with nothing added.
using UITextW = Text;

// Setters of one part of a transform or a colour. Each leaves the other parts as they are.

inline void SetActiveAndSelfCheck(GameObject& o, bool val) {
  if (o.activeSelf() != val) o.setActive(val);
}

inline void SetRoateZ(GameObject& t, float degrees) { t.setRotation(degrees); }
inline void SetLocalPosX(GameObject& t, float x) { t.setLocalX(x); }
inline void SetLocalPosY(GameObject& t, float y) { t.setLocalY(y); }
inline void SetLocalPosXY(GameObject& t, float x, float y) { t.setLocalPosition({x, y}); }
inline void PlusLocalPosXY(GameObject& t, float x, float y) { t.setLocalPosition(t.localPosition() + Vec2(x, y)); }
inline void PlusLocalPosY(GameObject& t, float y) { PlusLocalPosXY(t, 0, y); }
inline void SetPosY(GameObject& t, float y) { t.setPosition({t.position().x, y}); }
inline void SetPosXY(GameObject& t, Vec2 position) { t.setPosition(position); }

inline void SetScaleX(GameObject& t, float x) { t.setScaleX(x); }
inline void SetScaleY(GameObject& t, float y) { t.setScaleY(y); }
inline void SetScaleXY(GameObject& t, float x, float y) { t.setLocalScale({x, y}); }
inline void SetScaleXY(GameObject& t, float xy) { t.setLocalScale(xy); }
inline void SetScaleXYZ(GameObject& t, float xyz) { t.setLocalScale(xyz); }  // The scene has no depth.

// These set the size delta, which is the size unless the rectangle is stretched.
inline void SetWH(RectTransform& t, float w, float h) { t.setSizeDelta({w, h}); }
inline void SetW(RectTransform& t, float w) { SetWH(t, w, t.sizeDelta().y); }
inline void SetH(RectTransform& t, float h) { SetWH(t, t.sizeDelta().x, h); }
inline void SetSizeWH(RectTransform& t, float w, float h) { SetWH(t, w, h); }
inline void SetSizeH(RectTransform& t, float h) { SetH(t, h); }

inline void SetAnchoredPosition(RectTransform& t, float x, float y) { t.setAnchoredPosition({x, y}); }
inline void SetAnchoredPositionY(RectTransform& t, float y) { t.setAnchoredPosition({t.anchoredPosition().x, y}); }

inline void SetColorA(Tinted& t, float a) { t.color.a = a; }
inline void SetColorA_If(Tinted& t, float a) { SetColorA(t, a); }  // A write costs no more than the test would.
inline void PlusColorA(Tinted& t, float a) { t.color.a += a; }
inline void SetColor(Tinted& t, float r, float g, float b) { t.color = {r, g, b, t.color.a}; }
inline void SetColorRGB(Tinted& t, float rgb) { SetColor(t, rgb, rgb, rgb); }

// Shared colours, named after their components.
struct QORColor {
  static constexpr Color c07111{0.7f, 1, 1, 1};
  static constexpr Color c1111 = Color::white();
  static constexpr Color c1045045{1, 0.45f, 0.45f, 1};
  static constexpr Color cFF2D54FF = Color::rgb(0xFF4464);  // a little lighter than its name says
};

}  // namespace quarvel
