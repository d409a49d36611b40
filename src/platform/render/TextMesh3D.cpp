/*
 * Splits the text, places its block and lines from sizes the caller has measured, and builds the
 * matrix that carries the layout into the world.
 */
#include "platform/render/TextMesh3D.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ps {

std::vector<std::string_view> TextMesh3D::Lines() const {
    std::vector<std::string_view> out;
    std::string_view rest = text;
    for (;;) {
        const size_t nl = rest.find('\n');
        // These views point into `text`, so changing it invalidates them. Empty text gives one
        // empty line, and a trailing newline adds one.
        out.push_back(rest.substr(0, nl));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return out;
}

Vec2 TextMesh3D::BlockOrigin(const Vec2& size) const {
    // Relies on the order of Anchor: LowerCenter is 7, so column 1 and row 2, and a 4 x 2 block
    // starts at (-2, 2).
    const int a = static_cast<int>(anchor);
    const int column = a % 3, row = a / 3; // 0 left/upper, 1 centre/middle, 2 right/lower
    return {-size.x * 0.5f * static_cast<float>(column), size.y * 0.5f * static_cast<float>(row)};
}

float TextMesh3D::LineOffsetX(float lineWidth, float blockWidth) const {
    switch (alignment) {
    case Alignment::Left:
        return 0;
    case Alignment::Center:
        return (blockWidth - lineWidth) * 0.5f;
    case Alignment::Right:
        return blockWidth - lineWidth;
    }
    return 0;
}

Mat4 TextMesh3D::WorldMatrix(const Camera* camera) const {
    const Transform& t = GetTransform();
    if (!billboard) return t.LocalToWorld();
    if (!camera) camera = Camera::Main();
    // With no camera to face, the object's own rotation is kept.
    if (!camera) return t.LocalToWorld();
    // Parallel to the screen: the text's -Z side faces the camera, its +Y is the camera's up.
    return glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(camera->GetTransform().Rotation()) *
           glm::scale(Mat4(1.0f), t.LossyScale());
}

} // namespace ps
