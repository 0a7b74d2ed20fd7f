#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace quarvel {

// Angles, distances and curves in the plane.
struct QORMath {
  // The direction from p1 to p2, in radians.
  static float GetAimPi(glm::vec2 p1, glm::vec2 p2) { return std::atan2(p2.y - p1.y, p2.x - p1.x); }
  // Absolute difference.
  static double AdsSa(double a, double b) { return std::abs(a - b); }
  static double adsSa(double a, double b) { return AdsSa(a, b); }
  // Squared distance.
  static float getLen2(glm::vec2 p1, glm::vec2 p2) {
    const glm::vec2 d = p2 - p1;
    return d.x * d.x + d.y * d.y;
  }
  // The point at t of the quadratic curve from p1 to p2 with the control point c1.
  static float GetBezier(float p1, float c1, float p2, float t) {
    return (1 - t) * (1 - t) * p1 + 2 * t * (1 - t) * c1 + t * t * p2;
  }
  static glm::vec2 GetBezier(glm::vec2 p1, glm::vec2 c1, glm::vec2 p2, float t) {
    return {GetBezier(p1.x, c1.x, p2.x, t), GetBezier(p1.y, c1.y, p2.y, t)};
  }
};

// Sums in the plane. Every result has a z of 10.
struct QORVector {
  static glm::vec3 PlusXY_Z10(glm::vec3 p, glm::vec3 q) { return {p.x + q.x, p.y + q.y, kZ}; }
  static glm::vec3 MinusXY_Z10(glm::vec3 p, glm::vec3 q) { return {p.x - q.x, p.y - q.y, kZ}; }
  // Weighted sum.
  static glm::vec3 Wariai(glm::vec3 p, float a, glm::vec3 q, float b) {
    return {p.x * a + q.x * b, p.y * a + q.y * b, kZ};
  }

 private:
  static constexpr float kZ = 10;
};

// Draws from the game's random source.
struct QORRandom {
  // 1 or -1, with even odds.
  static int plusMinus();
};

}  // namespace quarvel
