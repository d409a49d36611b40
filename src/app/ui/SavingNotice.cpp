#include "app/ui/SavingNotice.h"

#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"

namespace ps {
namespace {
// One run a thread: the simulator's worlds each say it for their own.
thread_local bool said = false;
} // namespace

SavingNotice::SavingNotice() {
    PS_INVOCABLE(Hide);
}

void SavingNotice::ForgetSaid() {
    said = false;
}

bool SavingNotice::Said() {
    return said;
}

void SavingNotice::Start() {
    if (!showing && card) card->SetActive(false);
}

void SavingNotice::Update() {
    if (said || PreferenceStore::ProgressKept()) return;
    said = true;
    showing = true;
    if (card) card->SetActive(true);
    Invoke("Hide", shownSeconds);
}

void SavingNotice::Hide() {
    showing = false;
    if (card) card->SetActive(false);
}

} // namespace ps
