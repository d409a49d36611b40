#pragma once
// Static notifications: multicast events with a few arguments. Subscribing returns a token
// that unsubscribes when it is destroyed, so a component that holds its token as a field is
// removed with it. Raising an event without subscribers does nothing.
//
// Events declared as class statics are `static inline thread_local`, since each simulator
// thread runs its own game.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ps {

class Subscription {
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe(std::move(o.unsubscribe)) {
        o.unsubscribe = nullptr;
    }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe = std::move(o.unsubscribe);
            o.unsubscribe = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (unsubscribe) {
            auto u = std::move(unsubscribe);
            unsubscribe = nullptr;
            u();
        }
    }
    bool Active() const { return static_cast<bool>(unsubscribe); }

  private:
    std::function<void()> unsubscribe;
};

template <class... Args> class Notification {
  public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = ++state->nextId;
        state->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) {
                auto& h = s->handlers;
                for (auto it = h.begin(); it != h.end(); ++it)
                    if (it->id == id) {
                        h.erase(it);
                        break;
                    }
            }
        });
    }

    // Handlers added while raising wait for the next raise; removed ones are not called.
    void Raise(Args... args) {
        if (state->handlers.empty()) return;
        auto snapshot = state->handlers;
        for (auto& entry : snapshot) {
            bool stillThere = false;
            for (auto& h : state->handlers)
                if (h.id == entry.id) stillThere = true;
            if (stillThere) (*entry.handler)(args...);
        }
    }

    std::size_t SubscriberCount() const { return state->handlers.size(); }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::uint64_t nextId = 0;
        std::vector<Entry> handlers;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace ps
