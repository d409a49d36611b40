#include "app/FiniteNumber.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ps {

FiniteNumber::FiniteNumber() : CLI::Validator("FINITE") {
    func_ = [](std::string& text) -> std::string {
        const char* begin = text.c_str();
        char* end = nullptr;
        const double value = std::strtod(begin, &end);
        // Text that is not a number at all is the option's own parser's to refuse.
        if (end == begin) return {};
        if (!std::isfinite(value)) return "Value " + text + " is not a finite number";
        return {};
    };
}

} // namespace ps
