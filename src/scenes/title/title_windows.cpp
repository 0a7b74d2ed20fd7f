/*
 * Builds the title's three layers and hands them to the look component: a dimming wall with a
 * progress text, the language window and a general pop-up. Button presses go to the component on
 * the window's root through callbacks that hold it by reference. The language list is drawn from
 * one table, whose length sets the window's height and whose index is what a press reports.
 */
#include "scenes/title/title_windows.h"

#include <fmt/format.h>

#include "app/title/title_look.h"
#include "app/title/title_popup.h"
#include "scenes/kit/kit.h"
#include "screens/windows/language_window.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;
using Side = Window::Side;

// Each language under its own name, so that a player can find theirs whatever is set. In the order of LanguageIndex.
struct LanguageChoice {
  // Completes the button's name, as in "language.ko".
  const char* code;
  const char* name;
};
// The index in this table goes straight to BUTTON_LangeSelect, so moving a row changes which
// language a press selects: 3 is Korean here.
constexpr LanguageChoice kLanguageChoices[] = {
    {"en", "English"}, {"zh-Hans", "简体中文"},    {"zh-Hant", "繁體中文"}, {"ko", "한국어"},
    {"es", "Español"}, {"id", "Bahasa Indonesia"}, {"fr", "Français"},
};

// The component and the text both belong to the dimmer's object, so switching that one object
// shows or hides the whole wall.
TitleCommonBlackBackWall& buildWall(GameObject& canvas) {
  Image& dimmer = backdrop(canvas, Color::black().withAlpha(0.5f));
  dimmer.object().setActive(false);
  auto& wall = dimmer.object().add<TitleCommonBlackBackWall>();
  wall.wallImage = &dimmer;
  wall.text = &label(dimmer.object(), "progress", centred(620, 240), kTitle.wrapped().outlined());
  return wall;
}

TitleLangeChWindow& buildLanguageWindow(GameObject& canvas, FisrtStartSceenCamera& look) {
  constexpr int kCount = std::size(kLanguageChoices);
  // 92 units plus one button and one gap for each language, so a new row in the table makes the
  // window taller by itself.
  const Window window = kit::window(canvas, "language", {460, 92 + kCount * (kButtonHeight + kGap)});
  window.backdrop.color = Color::clear();  // The wall dims.
  auto& language = window.root.add<TitleLangeChWindow>();
  language.fisrtStartSceenCamera = &look;
  language.langSelectWindowTitle = &window.title;
  window.addClose([&language] { language.BUTTON_Close(); });
  // Row i starts at kGap + i * (kButtonHeight + kGap): row 0 at one gap, row 2 at two buttons and
  // three gaps. The last row ends exactly at the height reserved for the rows. The callback copies
  // i, as the loop variable changes and is gone by the time of a press.
  for (int i = 0; i < kCount; ++i) {
    button(window.body, fmt::format("language.{}", kLanguageChoices[i].code),
           acrossTop(kGap + i * (kButtonHeight + kGap), kButtonHeight, kGap), ButtonKind::Secondary,
           [&language, i] { language.BUTTON_LangeSelect(i); })
        .buttonTMP->setText(kLanguageChoices[i].name);
  }
  return language;
}

TitlePopWindow& buildPopup(GameObject& canvas) {
  const Window window = kit::window(canvas, "notice", {540, 400});
  // Unlike the language window, the pop-up keeps a dimming of its own.
  window.backdrop.color = kBackdrop.withAlpha(0.4f);
  auto& popup = window.root.add<TitlePopWindow>();
  popup.rTF = &window.frame.rect();
  popup.titleText = &window.title;
  // Must be set before the next line, which puts the message inside this well.
  popup.setumeiWindow = &well(window.body, Window::aboveChoices()).object();
  popup.setumeiText = &label(*popup.setumeiWindow, "message", fill(16), kBody.wrapped());
  // All three choices are built, with yes and no at the sides and ok in the middle; the component
  // holds a pointer to each, so that it can suit them to the notice.
  popup.b1 = &window.choice("yes", Side::Right, ButtonKind::Primary, [&popup] { popup.b1ButtonON(); });
  popup.b2 = &window.choice("no", Side::Left, ButtonKind::Secondary, [&popup] { popup.b2ButtonON(); });
  popup.c1 = &window.choice("ok", Side::Middle, ButtonKind::Primary, [&popup] { popup.c1ButtonON(); });
  popup.closeObj = &window.addClose([&popup] { popup.closeButonON(); }).object();
  return popup;
}

}  // namespace

// The wall comes first because the windows have to lie over it.
void buildTitleWindows(GameObject& canvas, FisrtStartSceenCamera& look) {
  look.titleCommonBlackBackWall = &buildWall(canvas);
  look.titleLangeChWindow = &buildLanguageWindow(canvas, look);
  look.titlePopWindow = &buildPopup(canvas);
}

}  // namespace quarvel
