#include "screens/HideIfNonUE.h"

#include "platform/core/SceneObject.h"
#include "services/GDPRManager.h"

namespace ps {

void HideIfNonUE::Update() {
    // Without a consent manager nothing says the question applies.
    const GDPRManager* consent = GDPRManager::Instance();
    GameObject().SetActive(consent && consent->NeedGDPR());
}

} // namespace ps
