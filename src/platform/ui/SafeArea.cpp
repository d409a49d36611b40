#include "platform/ui/SafeArea.h"

#include "platform/ui/RectTransform.h"

namespace ps {

// The rectangle itself is computed by RectTransform, which asks for this component; here it only
// has to be told that the driving changed.
void SafeArea::Awake() {
    RectTransform::Of(GameObject()).MarkDirty();
}
void SafeArea::OnEnable() {
    RectTransform::Of(GameObject()).MarkDirty();
}
void SafeArea::OnDisable() {
    RectTransform::Of(GameObject()).MarkDirty();
}

} // namespace ps
