/*
 * Checks that GetSpline() gives the right path for true and the left one for false, and null as
 * long as no path has been assigned, so callers have to be ready for a missing path.
 */
#include "match/Decor_Board.h"

#include "platform/render/SplinePath.h"
#include "presentation/PreviewWorld.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

TEST(Decor_BoardTest, EachSpawnSideGetsItsOwnPath) {
    test::PreviewWorld world;
    auto* decor = world.Object("Decor")->AddComponent<Decor_Board>();
    auto* right = world.Object("Right")->AddComponent<SplinePath>();
    auto* left = world.Object("Left")->AddComponent<SplinePath>();
    EXPECT_EQ(decor->GetSpline(true), nullptr); // no paths in the content yet
    decor->right_way = right;
    decor->left_way = left;
    EXPECT_EQ(decor->GetSpline(true), right);
    EXPECT_EQ(decor->GetSpline(false), left);
}

} // namespace
} // namespace ps
