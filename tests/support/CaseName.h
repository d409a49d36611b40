#pragma once
// Names for the cases of a parameterised test, so that GoogleTest and CTest list
// "Cases/ShopContentBadTest.IsRefusedNamingWhereAndWhat/AnIdTwice" instead of the case's bytes,
// which change from build to build.
#include <cctype>
#include <string>
#include <string_view>

namespace ps::test {

// The words of `text` in CamelCase, letters and digits only (what a test name may hold); a
// decimal point reads "p" (2.5 -> 2p5). Empty text gives "Empty".
inline std::string CaseName(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool decimalPoint = c == '.' && i > 0 && i + 1 < text.size() &&
                                  std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                                  std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (decimalPoint) {
            name += 'p';
        } else if (c < 0x80 && std::isalnum(c)) {
            name += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P from a function of the case to its description.
template <class Describe> auto NamedBy(Describe describe) {
    return [describe](const auto& info) { return CaseName(describe(info.param)); };
}

} // namespace ps::test
