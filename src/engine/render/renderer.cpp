#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/common.hpp>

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
  list_.covers.clear();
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
  hideCovered(pictureSize.y);
  return list_;
}

// Drops the triangles that an opaque rectangle drawn after them hides wholly: they would cost filling and blending
// pixels that nobody sees, and as they move they would make the window redraw.
// The covers' ends move with the triangles that are kept.
void Renderer::hideCovered(float pictureHeight) {
  std::vector<DrawList::Cover>& covers = list_.covers;
  if (covers.empty()) return;
  std::vector<DrawList::Vertex>& vertices = list_.vertices;
  std::vector<DrawList::Batch>& batches = list_.batches;
  bands_.assign(covers, pictureHeight);
  passed_.assign(bands_.count(), 0);
  int kept = 0;
  size_t keptBatches = 0;
  auto cover = covers.begin();
  for (const DrawList::Batch batch : batches) {
    const int first = kept;
    const Rect clip = batch.scissor();
    for (int i = batch.first; i + 3 <= batch.first + batch.count; i += 3) {
      for (; cover != covers.end() && cover->end <= i; ++cover) cover->end = kept;
      const DrawList::Vertex* corners = &vertices[i];
      Rect bounds{corners[0].position, corners[0].position};
      for (int corner = 1; corner < 3; ++corner) {
        bounds = {glm::min(bounds.min, corners[corner].position), glm::max(bounds.max, corners[corner].position)};
      }
      bounds = Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.intersection(clip);
      if (isHidden(bounds, i, cover)) continue;
      if (kept != i) std::copy_n(corners, 3, &vertices[kept]);
      kept += 3;
    }
    if (kept == first) continue;
    DrawList::Batch& previous = batches[keptBatches - (keptBatches > 0 ? 1 : 0)];
    if (keptBatches > 0 && previous.page == batch.page && previous.additive == batch.additive &&
        previous.clip == batch.clip) {
      previous.count += kept - first;
    } else {
      batches[keptBatches++] = {batch.page, batch.additive, batch.clip, first, kept - first};
    }
  }
  for (; cover != covers.end(); ++cover) cover->end = kept;
  vertices.resize(kept);
  batches.resize(keptBatches);
}

// Whether a cover that ends after triangle `i` holds its bounds wholly; `later` is the first such cover.
bool Renderer::isHidden(const Rect& bounds, int i, std::vector<DrawList::Cover>::const_iterator later) {
  const auto& covers = list_.covers;
  const auto holds = [&bounds](const DrawList::Cover& cover) { return cover.rect.intersection(bounds) == bounds; };
  // Bounds with no rows, or not a number, fit no band.
  if (!(bounds.max.y > bounds.min.y)) return std::any_of(later, covers.cend(), holds);
  // A cover that holds the bounds holds their top row, and so lies in its band.
  const int band = bands_.bandOf(bounds.min.y);
  const std::span<const int> inBand = bands_.covers(band);
  // The covers keep their order as their ends move, and every triangle comes after the last, so the band's covers
  // that end before this one are passed for good.
  size_t& passed = passed_[band];
  while (passed < inBand.size() && covers[inBand[passed]].end <= i) ++passed;
  return std::any_of(inBand.begin() + static_cast<std::ptrdiff_t>(passed), inBand.end(),
                     [&](int index) { return holds(covers[index]); });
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
