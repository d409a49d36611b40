/*
 * Creates materials behind shared handles; Clone copies the values into a separate object, so
 * later edits stay apart.
 */
#include "platform/render/Material.h"

namespace ps {

MaterialRef Material::Create(std::string name, const Color& color) {
    return std::make_shared<Material>(std::move(name), color);
}

MaterialRef Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

} // namespace ps
