// The fuzzer of rich text, which a server's message can hold: parsed, laid out in the real font, and painted.

#include <cmath>

#include "engine/ui/text.h"
#include "fuzz/fuzzers.h"

namespace quarvel {

Fuzzer richTextFuzzer(Driver& driver) {
  driver.run("start");
  GameObject& object = driver.scene().overlayCanvas->addChild("fuzzed");
  Text& text = object.add<Text>();
  driver.scene().game->setActive(false);

  // One text object serves every input, so each setting is assigned anew and none carries over.
  const auto feed = [&driver, &object, &text](std::string_view input) {
    const size_t bits = takeChoice(input, 64);
    text.style = {.minFontSize = bits & 1 ? 12.0f : 0.0f, .wrap = (bits & 2) != 0, .ellipsis = (bits & 4) != 0};
    text.outlineWidth = bits & 8 ? 2 : 0;
    // Bit 16 wins over bit 32, and with neither the size delta is zero.
    object.rect().setSizeDelta(bits & 16 ? Vec2(500, 300) : bits & 32 ? Vec2(60, 30) : Vec2(0));
    text.setText(input);
    // The result is dropped, as the call is here only to run the code.
    text.plainText();
    for (const PlacedCharacter& character : text.layout().characters) {
      require(std::isfinite(character.pen.x) && std::isfinite(character.pen.y), "every character has a place");
    }
    driver.buildDrawList();
  };
  // The choices are sums of bits: 19 is 16 + 2 + 1, a large wrapped box with a minimum font size;
  // 46 is 32 + 8 + 4 + 2, a small one with outline, ellipsis and wrapping.
  return {{withChoice(19, "Plain words, <b>bold</b> and <s>struck</s>\n<size=80%>small</size> <size=40>large"),
           withChoice(23, "<color=#F80>あいう、「えお」。</color><alpha=#80>漢字 한글<color=#11223344>é"),
           withChoice(46, R"(<align="center"><sprite="RedBox" index=0> 12</align><align=right>x)")},
          feed};
}

}  // namespace quarvel
