/*
 * Decodes and encodes UTF-8 one code point at a time. Counting, measuring and removing all step
 * through the text with Next, so they agree on where a code point starts, in broken input too.
 * Next moves at least one byte forward on each call, which is what ends their loops.
 */
#include "platform/ui/Utf8.h"

namespace ps {

// Needs `i` below the size of `s`, as the first byte is read unchecked. E2 82 AC gives 0x2, then
// 0x82, then 0x20AC, six bits per continuation byte.
char32_t Utf8::Next(std::string_view s, std::size_t& i) {
    // Without the cast, bytes from 0x80 up could be negative where char is signed and pass as
    // ASCII.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last byte needed is at i + extra: a three-byte lead at 0 in a two-byte string gives 2 >=
    // 2 and is rejected.
    if (i + extra >= s.size()) { // truncated sequence
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is decoded afresh.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

int Utf8::CodePointCount(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();) {
        Next(s, i);
        ++n;
    }
    return n;
}

int Utf8::Utf16Length(std::string_view s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size();)
        n += Utf16Length(Next(s, i));
    return n;
}

bool Utf8::PopBack(std::string& s) {
    if (s.empty()) return false;
    // Find the start of the last whole sequence by decoding forwards: going backwards over
    // continuation bytes alone would swallow stray bytes of broken input.
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size();) {
        last = i;
        Next(s, i);
    }
    // For "a" followed by a cut-off E2 82, the last start is at 2, so only the 82 goes.
    s.erase(last);
    return true;
}

void Utf8::Append(std::string& s, char32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace ps
