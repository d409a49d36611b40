/*
 * Evaluates Bezier curves of degree one to three from their control points and samples them evenly
 * in t. Each constructor stores its points first and then fills listPoints through the matching
 * sampler, while the position methods compute afresh from the control points on each call.
 */
#include "effects/Bezier.h"

#include <cmath>

namespace ps {
namespace {

template <class PointAt> std::vector<Vec3> Sample(int countStep, PointAt pointAt) {
    std::vector<Vec3> points;
    if (countStep <= 0) return points;
    points.reserve(static_cast<std::size_t>(countStep));
    // Five points give a step of 0.25 and t of 0, 0.25, 0.5, 0.75 and 1. A single point would
    // divide by zero, so its step is 0 and it sits at the curve's start.
    const float step = countStep > 1 ? 1.0f / static_cast<float>(countStep - 1) : 0.0f;
    float t = 0;
    for (int i = 0; i < countStep; ++i) {
        points.push_back(pointAt(t));
        t += step;
    }
    return points;
}

} // namespace

Bezier::Bezier(Vec3 _pos1, Vec3 _pos2, Vec3 _pos3, Vec3 _pos4, int countPoints)
    : pos1(_pos1), pos2(_pos2), pos3(_pos3), pos4(_pos4) {
    listPoints = BezierPositionsD3(countPoints);
}

Bezier::Bezier(Vec3 _pos1, Vec3 _pos2, Vec3 _pos3, int countPoints) : pos1(_pos1), pos2(_pos2), pos3(_pos3) {
    listPoints = BezierPositionsD2(countPoints);
}

Bezier::Bezier(Vec3 _pos1, Vec3 _pos2, int countPoints) : pos1(_pos1), pos2(_pos2) {
    listPoints = BezierPositionsD1(countPoints);
}

Vec3 Bezier::BezierPositionD3(float t) const {
    const float u = 1 - t;
    return (u * u * u) * pos1 + (3 * u * u * t) * pos2 + (3 * u * t * t) * pos3 + (t * t * t) * pos4;
}

// The weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
Vec3 Bezier::BezierPositionD2(float t) const {
    const float u = 1 - t;
    return (u * u) * pos1 + (2 * u * t) * pos2 + (t * t) * pos3;
}

Vec3 Bezier::BezierPositionD2GetForward(float t) const {
    const Vec3 a = BezierPositionD2(t);
    // Near the end the second point lies beyond the curve: t = 0.95 looks ahead to 1.05.
    const Vec3 b = t < 1 ? BezierPositionD2(t + 0.1f) : a;
    const Vec3 d = b - a;
    const float length = glm::length(d);
    // Coinciding points, as when all three control points are equal, have no direction and would
    // divide by zero.
    if (length == 0) return {0, 0, 0};
    return d / length;
}

Vec3 Bezier::BezierPositionD1(float t) const {
    return (1 - t) * pos1 + t * pos2;
}

std::vector<Vec3> Bezier::BezierPositionsD3(int countStep) const {
    return Sample(countStep, [this](float t) { return BezierPositionD3(t); });
}

std::vector<Vec3> Bezier::BezierPositionsD2(int countStep) const {
    return Sample(countStep, [this](float t) { return BezierPositionD2(t); });
}

std::vector<Vec3> Bezier::BezierPositionsD1(int countStep) const {
    return Sample(countStep, [this](float t) { return BezierPositionD1(t); });
}

} // namespace ps
