/*
 * Converts points between screen, viewport and world through the viewport, and keeps enabled
 * cameras in one shared list whose last entry is the main one.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/lasting.h"
#include "engine/scene/game_object.h"
#include "engine/screen.h"

namespace quarvel {

using Cameras = std::vector<Camera*>;

Camera* Camera::main() { return lasting<Cameras>().empty() ? nullptr : lasting<Cameras>().back(); }

void Camera::onEnable() { lasting<Cameras>().push_back(this); }

// Erasing by value works from any place in the list, so the camera enabled before takes over.
void Camera::onDisable() { std::erase(lasting<Cameras>(), this); }

// The height is fixed and the width follows the device's shape: 420 on 1600 by 800 gives 1680 by
// 840.
Vec2 Camera::viewSize() const { return Screen::deviceSize() * (2 * orthographicSize) / Screen::deviceSize().y; }

Rect Camera::view() const { return {viewportToWorld(Vec2(0)), viewportToWorld(Vec2(1))}; }

Vec2 Camera::viewportToWorld(Vec2 point) const { return object().position() + (point - 0.5f) * viewSize(); }

Vec2 Camera::worldToViewport(Vec2 point) const { return (point - object().position()) / viewSize() + 0.5f; }

Vec2 Camera::screenToViewport(Vec2 point) const { return point / Screen::size(); }

Vec2 Camera::screenToWorld(Vec2 point) const { return viewportToWorld(screenToViewport(point)); }

Vec2 Camera::worldToScreen(Vec2 point) const { return worldToViewport(point) * Screen::size(); }

}  // namespace quarvel
