#pragma once
// The shipped content, read and checked once for every benchmark of the run.
#include "app/content/SceneContent.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/ContentSchema.h"

#include <stdexcept>

namespace ps::bench {

inline const ContentDocument& ShippedContent() {
    static const ContentDocument content = [] {
        SceneContent::RegisterSchema();
        ContentError error;
        auto loaded =
            ContentLoader::LoadChecked(ContentLoader::DefaultFolder(), ContentSchema::Global(), error);
        if (!loaded) throw std::runtime_error(error.Line());
        return std::move(*loaded);
    }();
    return content;
}

} // namespace ps::bench
