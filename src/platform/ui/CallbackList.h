#pragma once
// The listeners of a UI event (a button's onClick, a field's onEndEdit). Unlike a Notification,
// a listener stays until it is removed: UI is wired once when the scene is built.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ps {

template <class... Args> class CallbackList {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        entries.push_back({++nextId, std::make_shared<Listener>(std::move(listener))});
        return nextId;
    }
    void RemoveListener(int id) {
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->id == id) {
                entries.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { entries.clear(); }
    int ListenerCount() const { return static_cast<int>(entries.size()); }

    // A listener may add or remove listeners (or destroy the button): the call works on a copy,
    // and listeners removed meanwhile are skipped.
    void Invoke(Args... args) {
        if (entries.empty()) return;
        auto snapshot = entries;
        for (auto& e : snapshot) {
            bool present = false;
            for (auto& live : entries)
                if (live.id == e.id) present = true;
            if (present) (*e.listener)(args...);
        }
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
    };
    std::vector<Entry> entries;
    int nextId = 0;
};

} // namespace ps
