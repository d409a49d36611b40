// A libFuzzer executable for one target, whose name the build gives it.
#include "targets/FuzzTargets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ps::fuzz::FuzzTargets::Run& run = ps::fuzz::FuzzTargets::Get(PAIRSIEGE_FUZZ_TARGET);
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
