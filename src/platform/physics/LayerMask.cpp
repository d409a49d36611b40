/*
 * Joins named layers into one mask by or-ing their bits. An unknown name gives -1, which Of turns
 * into no bits; layers 4 and 5 give 0x30.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/Layers.h"

namespace ps {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames)
        mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

LayerMask LayerMask::GetMask(const std::vector<std::string>& layerNames) {
    LayerMask mask;
    for (const std::string& name : layerNames)
        mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

} // namespace ps
