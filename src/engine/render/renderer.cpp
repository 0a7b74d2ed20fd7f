#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace quarvel {

const DrawList& Renderer::build(Vec2 pictureSize) {
  atlas_.clearIfCrowded();
  list_.vertices.clear();
  list_.batches.clear();
  sprites_.clear();
  const Camera* camera = Camera::main();
  list_.background = toRgba(camera ? camera->background : Color::black());
  if (camera) SpriteRenderer::collect(camera->view(), sprites_);

  const Rect picture{Vec2(0), pictureSize};
  const Vec2 downwards(1, -1);
  auto next = sprites_.begin();
  const auto paintSpritesUpTo = [&](int order) {
    if (!camera) return;
    const Affine view = Affine::of(picture.center(), pictureSize / camera->viewSize() * downwards);
    for (; next != sprites_.end() && (*next)->sortingOrder <= order; ++next) {
      const SpriteRenderer& renderer = **next;
      // The camera is subtracted before scaling: at the top of the tower a float has little precision to spare.
      Affine placement = renderer.placement();
      placement.origin -= camera->object().position();
      painter_.state = {view * placement, Color::white(), picture};
      painter_.quad(renderer.sprite()->bounds(), atlas_.sprite(renderer.sprite(), renderer.greyscale), renderer.color,
                    renderer.additive);
    }
  };

  painter_.pixelsPerUnit = pictureSize.y / Screen::deviceSize().y;
  const Affine screen = Affine::of({0, pictureSize.y}, pictureSize / Screen::size() * downwards);
  for (const Canvas* canvas : Canvas::all()) {
    paintSpritesUpTo(canvas->sortingOrder());
    paintUi(canvas->object(), {screen, Color::white(), picture});
  }
  paintSpritesUpTo(INT32_MAX);
  return list_;
}

void Renderer::paintUi(const GameObject& object, Painter::State state) {
  state.transform = state.transform * object.local();
  const Graphic* graphic = nullptr;
  bool clips = false;
  for (const auto& owned : object.components()) {
    const Component* component = owned.get();
    if (!component->isLive()) continue;
    if (const auto* found = dynamic_cast<const Graphic*>(component)) {
      if (!graphic) graphic = found;
    } else if (const auto* button = dynamic_cast<const Button*>(component)) {
      const Button::Look look = button->look();
      state.tint = state.tint * look.tint;
      state.transform.origin = state.transform.point(look.shift);
    } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
      state.tint.a *= clamp01(group->alpha);
    } else if (dynamic_cast<const ClipMask*>(component)) {
      clips = true;
    }
  }
  if (state.tint.a <= 0) return;

  if (graphic && graphic->color.a > 0) {
    painter_.state = state;
    graphic->paint(painter_);
  }
  if (clips && object.rectIfAny()) {
    state.clip = state.clip.intersection(state.transform.bounds(object.rectIfAny()->bounds()));
    if (state.clip.empty()) return;
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) paintUi(*child, state);
  }
}

}  // namespace quarvel
