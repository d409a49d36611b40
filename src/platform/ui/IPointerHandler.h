#pragma once
// A UI component that takes presses (buttons, scroll lists, text fields). The UI system finds
// the handler nearest to the element hit by a press and sends it the press, the release and, when
// the release is a click, the click. A handler that accepts drags receives the drag that starts
// on it or on an element inside it.
#include "platform/ui/PointerEventData.h"

namespace ps {

class IPointerHandler {
  public:
    virtual ~IPointerHandler() = default;

    // Whether a press should reach it now (its flag, its object being live, its display groups).
    virtual bool IsInteractable() const = 0;
    // Whether a drag beyond the threshold should go to it now.
    virtual bool AcceptsDrag() const { return false; }

    virtual void OnPointerDown(const PointerEventData& event) { (void)event; }
    virtual void OnPointerUp(const PointerEventData& event) { (void)event; }
    virtual void OnPointerClick(const PointerEventData& event) { (void)event; }
    virtual void OnBeginDrag(const PointerEventData& event) { (void)event; }
    virtual void OnDrag(const PointerEventData& event) { (void)event; }
    virtual void OnEndDrag(const PointerEventData& event) { (void)event; }
};

} // namespace ps
