#include "app/Application.h"

#include <cstdio>

namespace ps {
int RunApplication(int, char**) {
    std::puts("pairsiege: not built yet");
    return 2;
}
} // namespace ps
