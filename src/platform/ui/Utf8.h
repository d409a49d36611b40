#pragma once
// UTF-8 helpers for text fields and text layout. A byte that does not start a valid sequence
// counts as one code point of its own, so broken input never stalls a loop.
#include <string>
#include <string_view>

namespace ps {

class Utf8 {
  public:
    // Decodes the code point at `offset` and advances it past the sequence.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static int CodePointCount(std::string_view text);
    // Length in UTF-16 code units: code points above U+FFFF (most emoji) take two.
    static int Utf16Length(std::string_view text);
    static int Utf16Length(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }
    // Removes the last code point; false when the text was empty.
    static bool PopBack(std::string& text);
    static void Append(std::string& text, char32_t codePoint);
};

} // namespace ps
