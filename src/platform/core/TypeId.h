#pragma once
// A small number for each class, handed out on first use: cheaper to compare than type_info
// (whose == may compare names) and usable as an index. Numbers differ from run to run; nothing
// that reaches the game's outcome may depend on them.
#include <atomic>
#include <cstdint>

namespace ps {

class TypeId {
  public:
    template <class T> static std::uint32_t Of() {
        static const std::uint32_t id = next.fetch_add(1, std::memory_order_relaxed);
        return id;
    }

  private:
    static inline std::atomic<std::uint32_t> next{1}; // 0: no class known
};

} // namespace ps
