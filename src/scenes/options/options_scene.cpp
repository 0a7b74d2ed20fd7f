/*
 * Builds the options menu with its pages, the ranking and review windows and the sharing
 * behaviour, and links them with the window hub. The options behaviour sits on the dimming back,
 * and its pages are children of that object, so they appear and vanish with it. Buttons are
 * described by table entries whose member functions are bound to that behaviour when the button is
 * made. The main game, its window hub and the options button of the scene must exist beforehand.
 */
#include "scenes/options/options_scene.h"

#include "app/sharing.h"
#include "battle/main_game.h"
#include "economy/hub.h"
#include "foundation/text/localisation.h"
#include "foundation/text/text_tools.h"
#include "scenes/game_scene.h"
#include "scenes/hud/hud_layout.h"
#include "scenes/kit/kit.h"
#include "scenes/online/report_panel.h"
#include "scenes/options/option_pages.h"
#include "screens/options/options_window.h"
#include "screens/options/ranking_window.h"
#include "screens/options/review_window.h"
#include "screens/options/statistics_window.h"
#include "screens/touch_router.h"
#include "screens/windows/window_hub.h"

namespace quarvel {
namespace {

using namespace kit;
using namespace theme;

using Handler = void (OptionMana::*)();

// The handler is a pointer to a member function and is bound to the options object only when the
// button is made, which lets the tables be constants.
struct MenuEntry {
  const char* name;
  const char* key;
  const char* icon;
  Handler press;
};

// The order here is the order in the grid, two to a row: ranking and records above, credits and
// report below.
constexpr MenuEntry kPages[] = {
    {"options.ranking", "ランキング", "icons/ranking", &OptionMana::BUTTON_Ranking},
    {"options.records", "記録", "icons/records", &OptionMana::BUTTON_Info},
    {"options.credits", "クレジット", "icons/credits", &OptionMana::BUTTON_Credit},
    {"options.report", "不具合報告", "icons/report", &OptionMana::BUTTON_Houkoku},
};
constexpr MenuEntry kSupport[] = {
    {"options.review", "レビューB", "icons/review", &OptionMana::BUTTON_Ouen},
    {"options.share", "シェア", "icons/share", &OptionMana::BUTTON_Shere},
};
constexpr MenuEntry kMusic{"options.music", "音楽", "icons/music", &OptionMana::BUTTON_BGM};
constexpr MenuEntry kSound{"options.sound", "効果音", "icons/sound", &OptionMana::BUTTON_SE};

constexpr float kRowHeight = 80;
constexpr float kRowPitch = kRowHeight + kGap;

// A page of the options window, whose own back dims the game.
Window page(OptionMana& options, std::string name, std::string titleKey, Vec2 size) {
  const Window made = window(options.object(), std::move(name), size);
  made.backdrop.color = Color::clear();
  localise(made.title, std::move(titleKey));
  made.addClose(std::bind_front(&OptionMana::BUTTON_Close, &options));
  return made;
}

// A card that changes its setting with each press.
GameObject& settingRow(OptionMana& options, GameObject& body, int row, const MenuEntry& entry) {
  // The press handler keeps a pointer to the options object, which is the parent of the page and
  // so outlasts the button.
  ButtonW& made = spriteButton(body, entry.name, "ui/row", acrossTop(8 + row * kRowPitch, kRowHeight),
                               std::bind_front(entry.press, &options));
  icon(made.object(), entry.icon, left(16, 52, 52));
  return made.object();
}

// Returns the moving bar and not its trough, so that the options object can set how full it is.
Image* volumeRow(OptionMana& options, GameObject& body, int row, const MenuEntry& entry) {
  constexpr float kBarWidth = 252;
  GameObject& card = settingRow(options, body, row, entry);
  caption(card, entry.key, left(82, 180, 60), kHeading.left());
  Image& bar = gauge(card, right(22, kBarWidth, 32), kSky);
  // The two marks stand 244 / 6, about 40.7, to either side of the middle and so cut the inner
  // width of 244 into thirds. They hang on the trough, not on the bar, and so keep their places
  // when the bar changes.
  for (const float side : {-1.0f, 1.0f}) {
    image(*bar.object().parent(), "", centred(4, 26, side * (kBarWidth - 8) / 6), kNight);
  }
  return &bar;
}

void menu(OptionMana& options, GameObject& body, float top, std::span<const MenuEntry> entries, ButtonKind kind) {
  const int count = static_cast<int>(entries.size());
  // The division rounds down, so a table needs an even number of entries. The four pages give two
  // rows and the two support entries one.
  const int rows = count / 2;
  // Each row brings a gap with it, and the one after the last row is taken off again. Two rows are
  // thus 160 high plus a single gap.
  GameObject& grid = group(body, "menu", acrossTop(top, rows * kRowPitch - kGap));
  for (int i = 0; i < count; ++i) {
    const MenuEntry& entry = entries[i];
    addIcon(
        button(grid, entry.name, entry.key, cell(i, 2, count / 2, kGap), kind, std::bind_front(entry.press, &options)),
        entry.icon);
  }
}

// The texts and bars that change later are entered in the options object as they are made; the
// caller gets only the page's root, to show and hide it.
GameObject& buildMainPage(OptionMana& options) {
  const Window main = page(options, "options", "オプション", {620, 832});
  GameObject& body = main.body;
  options.bgmBar = volumeRow(options, body, 0, kMusic);
  options.seBar = volumeRow(options, body, 1, kSound);
  // The temporary entry may vanish after the call, as its strings are literals and the handler is
  // copied. Its key is empty because this row gets its own label, whose text depends on the
  // setting.
  GameObject& buttonType =
      settingRow(options, body, 2, {"options.button_type", "", "ui/arrow_up", &OptionMana::BUTTON_LVUPButtonTypeCH});
  options.lvupButtonText = &label(buttonType, "label", fill(82, 6, 80, 8), kHeading.left());
  icon(buttonType, "ui/arrow_right", right(22, 36, 36));

  divider(body, 284);
  menu(options, body, 308, kPages, ButtonKind::Secondary);
  divider(body, 492);
  caption(body, "面白ければぜ", acrossTop(510, 44), kSmall.wrapped().in(kGold));
  menu(options, body, 560, kSupport, ButtonKind::Positive);

  options.var_id = &label(body, "version", bottomLeft(8, 36, 300, 26), kSmall.left().in(kMutedText));
  options.my_id = &label(body, "player_id", bottomLeft(8, 10, 300, 24), kCaption.left());
  ButtonW& privacy = spriteButton(body, "options.privacy", "ui/row", bottomRight(0, 4, 232, kRoundButton),
                                  std::bind_front(&OptionMana::BUTTON_PrivacyPolicy, &options));
  icon(privacy.object(), "icons/privacy", left(14, 38, 38));
  caption(privacy.object(), "bプライバシーポリシー", fill(56, 6, 14, 8), kSmall);
  return main.root;
}

// The behaviour sits on the window's root, so it can stand for the whole page in the options
// object.
Option_CreditMana& buildCreditsPage(OptionMana& options) {
  const Window credits = page(options, "credits", "クレジット", {620, 680});
  image(credits.body, "ui/glow", top(-30, 300, 240), kGold.withAlpha(0.35f));
  icon(credits.body, "ui/app_icon", top(22, 136, 136));
  divider(credits.body, 180);
  auto& made = credits.root.add<Option_CreditMana>();
  made.setumei = &label(credits.body, "credits.text", fill(0, 200, 0, 8), kBody.wrapped().in(kGold));
  return made;
}

// A desktop has no share sheet to show what has happened.
void tellWhereTheShareWent() {
  // The image's path takes the place of [0] in the translated sentence, so a translation without
  // that mark would not show the path.
  OverloadWindowMana::ComMesageButton1(
      L::g("シェア"),
      QORStr::Rep(L::g("シェアしました"), "[0]", QORStr::RT_Size(QORSnsMana::GetImagePath().string(), 70)),
      L::g("閉じる"))
      ->SetWH(600, 340);
}

}  // namespace

void buildOptions(GameScene& scene) {
  MainGame& game = *scene.mainGame;
  WindowUIMana& hub = *game.windowUIMana;

  // The wall covers just the strip of the bottom menu. It is a separate object beside the back, so
  // the two have to be shown and hidden together.
  GameObject& wall = image(*scene.windows, "", acrossBottom(0, kBottomMenuHeight), kShade).object();
  wall.setActive(false);
  GameObject& back = backdrop(*scene.windows).object();
  back.setActive(false);

  // The pages below are built as children of this component's object, so it must come first.
  auto& options = back.add<OptionMana>();
  options.mainC = &game;
  // Read from the hub once, here, so the hub must have its chest window by now.
  options.takarabakoWindow = hub.takarabakoWindow;
  options.optionBack = &back;
  options.bottomMenuBlackWall = &wall;
  options.windowOption = &buildMainPage(options);
  options.windowCredit = &buildCreditsPage(options);

  const Window report = page(options, "report", "不具合報告", {624, 764});
  buildReportPanel(report.body);
  options.windowHoukoku = &report.root;

  InfoWindow& statistics = buildStatisticsPage(page(options, "records", "記録", kStatisticsPageSize));
  statistics.myManaC = game.myMana;
  statistics.skillTounokakeraGraMane = game.mainParaMana->skillTounokakeraGraMane;
  options.infoWindowC = &statistics;
  options.windowInfo = &statistics.object();

  // The ranking and review windows are children of the scene's windows and not of the back, so
  // they can show while the options are closed.
  options._RankingWindow = &buildRankingWindow(*scene.windows);
  options._RankingWindow->kakeraParaMana = game.kakeraParaMana;

  auto& sharing = hub.object().add<QORSnsMana>();
  // The sharing code gets both dimming objects, since hiding the back alone would leave the wall
  // over the bottom menu.
  sharing.optionBackObjList = {&back, &wall};
  sharing.onShared = tellWhereTheShareWent;
  sharing.ouenWinC = &buildReviewWindow(*scene.windows);
  sharing.ouenWinC->optionMana = &options;

  // The options and the hub share one sharing object, which sits on the hub's own object and so
  // does not depend on the options being open.
  options._QORSnsMana = hub._QORSnsMana = &sharing;
  hub.optionMana = &options;
  // The touch check must already be on the hub's object when this runs.
  hub.object().get<MainTuchCheck>()->optionWindow = &back;
  // Set last, when the pages and links that an opened menu needs are in place.
  scene.optionsButton->onClick = [&options] { options.BUTTON_OptionOpen(); };
}

}  // namespace quarvel
