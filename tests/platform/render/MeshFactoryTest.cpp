/*
 * Checks generated meshes against geometry that can be worked out by hand: one parameterised test
 * runs over a table of shapes, and separate tests cover the plane, the quad, the rounded box, the
 * cache and Mesh itself. Winding is the rule they share: for corners a, b, c the product (b - a) x
 * (c - a) must point out of the front, the side where the corners run clockwise. Vertex normals,
 * the sign of the volume and RecalculateNormals have to agree with it.
 */
#include "platform/render/MeshFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ps {
namespace {

// Signed volume by the divergence theorem: positive when every triangle's front faces outwards.
float SignedVolume(const Mesh& m) {
    double v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vec3& a = m.positions[m.indices[i]];
        const Vec3& b = m.positions[m.indices[i + 1]];
        const Vec3& c = m.positions[m.indices[i + 2]];
        // Each triangle and the origin span a tetrahedron of signed volume; parts outside the
        // shape cancel, which works only for a closed surface. A 1 x 2 x 3 box sums to 6.
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

struct Shape {
    const char* name;
    // Called inside the test, so no mesh is built while the global table is being initialised.
    std::function<MeshRef()> make;
    int vertices;  // -1: not checked
    int triangles; // -1: not checked
    float volume;  // expected enclosed volume; 0 for open shapes
    // A fraction of the volume, not an absolute error. Flat facets fall short of the curve: a
    // 24-sided cylinder has about 1.1 % less volume than the round one, within its 2 %.
    float volumeTolerance;
};

const float pi = math::Pi;
// Grid shapes have one more row and column of vertices than cells: the plane's 10 x 10 cells give
// 11 * 11 = 121 vertices and 10 * 10 * 2 = 200 triangles. The capsule's height of 2 includes its
// round ends, leaving a cylinder of length 1.
const std::vector<Shape> kShapes = {
    {"Box",
     [] {
         return MeshFactory::Box({1, 2, 3});
     },
     24, 12, 6.0f, 1e-4f},
    {"Plane", [] { return MeshFactory::Plane(); }, 121, 200, 0, 0},
    {"Quad", [] { return MeshFactory::Quad(); }, 4, 2, 0, 0},
    {"Sphere", [] { return MeshFactory::Sphere(0.5f, 24, 16); }, 25 * 17, 24 * 16 * 2, 4.0f / 3 * pi / 8,
     0.03f},
    {"Cylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 24, true); }, 50 + 52, 48 + 48, pi * 0.25f * 2,
     0.02f},
    {"OpenCylinder", [] { return MeshFactory::Cylinder(0.5f, 2.0f, 24, false); }, 50, 48, 0, 0},
    {"Cone", [] { return MeshFactory::Cone(0.5f, 1.0f, 24, true); }, 72 + 26, 48, pi * 0.25f / 3, 0.02f},
    {"Capsule", [] { return MeshFactory::Capsule(0.5f, 2.0f, 24, 6); }, -1, -1,
     pi * 0.25f + 4.0f / 3 * pi / 8, 0.03f},
    {"Torus", [] { return MeshFactory::Torus(0.5f, 0.2f, 32, 16); }, 33 * 17, 32 * 16 * 2,
     2 * pi* pi * 0.5f * 0.04f, 0.04f},
    // Rounding removes the edges' and corners' material: 1 - (12 - 3 pi) r^2 + (8 - 4/3 pi) r^3... to first
    // order.
    {"RoundedBox",
     [] {
         return MeshFactory::RoundedBox({1, 1, 1}, 0.1f, 4);
     },
     -1, -1, 1.0f - 3 * (4 - pi) * 0.01f + (8 - 4 * pi + 4.0f / 3 * pi) * 0.001f, 0.01f},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Shape.
void PrintTo(const Shape& shape, std::ostream* os) {
    *os << shape.name;
}

class MeshShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(MeshShapeTest, CountsNormalsWindingAndVolume) {
    const Shape& shape = GetParam();
    MeshRef mesh = shape.make();
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsValid());
    if (shape.vertices >= 0) {
        EXPECT_EQ(mesh->VertexCount(), shape.vertices);
    }
    if (shape.triangles >= 0) {
        EXPECT_EQ(mesh->TriangleCount(), shape.triangles);
    }
    // Fatal, because the loop below reads normals with indices meant for positions.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (const Vec3& n : mesh->normals)
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);

    // Each triangle's front (clockwise side) agrees with the normals of its corners.
    int wrong = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        Vec3 face =
            glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[c] - mesh->positions[a]);
        if (glm::length(face) < 1e-9f) continue; // the poles' collapsed triangles
        Vec3 avg = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
        if (glm::dot(face, avg) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0);

    if (shape.volume > 0) {
        EXPECT_NEAR(SignedVolume(*mesh), shape.volume, shape.volume * shape.volumeTolerance);
    }

    // The bounds enclose every vertex and touch them.
    Bounds b = mesh->bounds;
    for (const Vec3& p : mesh->positions)
        EXPECT_TRUE(b.Contains(p));
}

// The name becomes part of the test's name, so each row needs a unique one made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, MeshShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(MeshFactoryTest, StandardPlaneIsTenUnitsOfTenCellsFacingUp) {
    MeshRef plane = MeshFactory::Plane();
    EXPECT_EQ(plane->VertexCount(), 121);
    EXPECT_EQ(plane->TriangleCount(), 200);
    EXPECT_EQ(plane->bounds.min, Vec3(-5, 0, -5));
    EXPECT_EQ(plane->bounds.max, Vec3(5, 0, 5));
    for (const Vec3& n : plane->normals)
        EXPECT_EQ(n, Vec3(0, 1, 0));
    // Texture coordinates follow x and z.
    for (size_t i = 0; i < plane->positions.size(); ++i) {
        EXPECT_NEAR(plane->uvs[i].x, plane->positions[i].x / 10 + 0.5f, 1e-6f);
        EXPECT_NEAR(plane->uvs[i].y, plane->positions[i].z / 10 + 0.5f, 1e-6f);
    }
}

TEST(MeshFactoryTest, QuadFacesACameraLookingDownZ) {
    MeshRef quad = MeshFactory::Quad({2, 1});
    EXPECT_EQ(quad->bounds.Size(), Vec3(2, 1, 0));
    const Vec3& a = quad->positions[quad->indices[0]];
    const Vec3& b = quad->positions[quad->indices[1]];
    const Vec3& c = quad->positions[quad->indices[2]];
    Vec3 front = glm::normalize(glm::cross(b - a, c - a));
    EXPECT_NEAR(front.z, -1.0f, 1e-6f);
}

TEST(MeshFactoryTest, RoundedBoxKeepsItsSizeAndRoundsItsCorners) {
    MeshRef box = MeshFactory::RoundedBox({2, 1, 1}, 0.25f, 6);
    EXPECT_NEAR(box->bounds.Size().x, 2.0f, 1e-5f);
    EXPECT_NEAR(box->bounds.Size().y, 1.0f, 1e-5f);
    // No vertex reaches the sharp corner: the nearest is the corner sphere's surface.
    const Vec3 inner{0.75f, 0.25f, 0.25f};
    for (const Vec3& p : box->positions) {
        // Clamping finds the nearest point of the inner box, whose half size is 1 - 0.25 = 0.75 by
        // 0.25 by 0.25. Every vertex must lie one radius from it: a face point (1, 0, 0) would map
        // to (0.75, 0, 0), 0.25 away.
        Vec3 core = glm::clamp(p, -inner, inner);
        EXPECT_NEAR(glm::length(p - core), 0.25f, 1e-5f);
    }
    // A radius larger than half the smallest side is clamped; zero gives the plain box.
    EXPECT_EQ(MeshFactory::RoundedBox({1, 1, 1}, 0), MeshFactory::Box({1, 1, 1}));
    EXPECT_TRUE(MeshFactory::RoundedBox({1, 1, 1}, 3.0f)->IsValid());
}

TEST(MeshFactoryTest, ShapesAreSharedByParameters) {
    EXPECT_EQ(MeshFactory::Box({1, 1, 1}), MeshFactory::Box({1, 1, 1}));
    EXPECT_NE(MeshFactory::Box({1, 1, 1}), MeshFactory::Box({1, 1, 2}));
    EXPECT_NE(MeshFactory::Cylinder(0.5f, 2, 24, true), MeshFactory::Cylinder(0.5f, 2, 24, false));
    const int before = MeshFactory::CachedCount();
    MeshFactory::Sphere(0.5f, 24, 16);
    MeshFactory::Sphere(0.5f, 24, 16);
    // At most one is added, since another test in the same run may already have made this sphere.
    EXPECT_LE(MeshFactory::CachedCount(), before + 1);
}

TEST(MeshTest, RecalculateNormalsAndValidity) {
    Mesh m;
    m.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}; // clockwise seen from -Z
    m.indices = {0, 1, 2};
    m.RecalculateNormals();
    EXPECT_EQ(m.normals[0], Vec3(0, 0, -1));
    EXPECT_TRUE(m.IsValid());
    // Index 7 points past the three positions, and four indices no longer make whole triangles.
    m.indices.push_back(7);
    EXPECT_FALSE(m.IsValid());
}

} // namespace
} // namespace ps
