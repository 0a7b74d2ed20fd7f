#pragma once

#include "engine/math.h"
#include "engine/text/layout.h"

// The look that every screen shares: night-blue panels with gold trim, light text, and gold for whatever can be bought
// or taken. Measures are canvas units.
namespace quarvel::theme {

constexpr Color kText = Color::rgb(0xF7F3E8);
constexpr Color kMutedText = Color::rgb(0xB4C0DC);
constexpr Color kGold = Color::rgb(0xFFD75E);
constexpr Color kSky = Color::rgb(0x66DDFF);
constexpr Color kGreen = Color::rgb(0x7EDC6E);
constexpr Color kRed = Color::rgb(0xFF6F6A);
constexpr Color kInk = Color::rgb(0x3A2610);    // text on gold, grey and cream
constexpr Color kNight = Color::rgb(0x0F1428);  // outlines and the darkest fills
constexpr Color kCard = Color::rgb(0x46557F);
constexpr Color kShade = kNight.withAlpha(0.45f);     // a darker patch on a card
constexpr Color kBackdrop = kNight.withAlpha(0.68f);  // over the game, behind a window

constexpr float kGap = 12;           // between neighbours
constexpr float kPadding = 32;       // from a window's edge to its content
constexpr float kButtonHeight = 72;  // of a text button
constexpr float kButtonWidth = 208;  // of a window's usual choices
constexpr float kRoundButton = 64;   // nothing that is pressed should be much smaller
constexpr float kSmallestText = 11;  // what a label may shrink to

// How a label is set. Start from one of the steps below and adjust: kBody.left().in(kGold).
struct Type {
  float size;
  Color color = kText;
  bool isBold = false;
  bool wraps = false;
  bool balances = false;
  HAlign align = HAlign::Center;
  VAlign verticalAlign = VAlign::Middle;
  float outline = 0;

  // A copy with one field changed. Clang needs it defined before the functions that use it.
  template <class Field>
  constexpr Type with(Field Type::*field, Field value) const {
    Type changed = *this;
    changed.*field = value;
    return changed;
  }
  constexpr Type left() const { return with(&Type::align, HAlign::Left); }
  constexpr Type right() const { return with(&Type::align, HAlign::Right); }
  constexpr Type centred() const { return with(&Type::align, HAlign::Center); }
  constexpr Type top() const { return with(&Type::verticalAlign, VAlign::Top); }
  constexpr Type middle() const { return with(&Type::verticalAlign, VAlign::Middle); }
  constexpr Type bottom() const { return with(&Type::verticalAlign, VAlign::Bottom); }
  constexpr Type in(Color tint) const { return with(&Type::color, tint); }
  constexpr Type bold() const { return with(&Type::isBold, true); }
  constexpr Type wrapped() const { return with(&Type::wraps, true); }
  // Wrapped into even lines, for a centred message that would otherwise leave a word alone.
  constexpr Type balanced() const { return wrapped().with(&Type::balances, true); }
  // For text that stands on a picture or on the battle.
  constexpr Type outlined() const { return with(&Type::outline, size < 24 ? 2.0f : 3.0f); }
};

// The type scale. A line needs a box 1.25 times its size.
constexpr Type kDisplay = Type{40}.bold();
constexpr Type kTitle = Type{30}.bold();
constexpr Type kHeading = Type{25}.bold();
constexpr Type kBody = Type{25};
constexpr Type kSmall = Type{21};
constexpr Type kCaption = Type{17}.in(kMutedText);
// Running text.
constexpr Type kParagraph = kBody.wrapped().left().top();

}  // namespace quarvel::theme
