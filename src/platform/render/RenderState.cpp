/*
 * Keeps cameras in the order they were added and compares them by address, so adding one twice has
 * no effect.
 */
#include "platform/render/RenderState.h"

#include <algorithm>

namespace ps {

void RenderState::AddCamera(Camera& camera) {
    if (std::find(cameras.begin(), cameras.end(), &camera) == cameras.end()) cameras.push_back(&camera);
}

void RenderState::RemoveCamera(Camera& camera) {
    cameras.erase(std::remove(cameras.begin(), cameras.end(), &camera), cameras.end());
}

} // namespace ps
