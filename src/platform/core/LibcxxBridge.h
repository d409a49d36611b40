#pragma once
// What the browser build's standard library (libc++ 14) lacks and the game uses: <coroutine>
// under its final name (libc++ 14 ships it as <experimental/coroutine>) and floating-point
// from_chars / to_chars. The browser build includes this header in every source; the desktop
// build never sees it.
#ifdef __EMSCRIPTEN__

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <experimental/coroutine>
#include <system_error>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

namespace libcxx_bridge {

// Like the standard form: no leading space or '+', nothing read past `last`.
template <class F> from_chars_result ReadFloat(const char* first, const char* last, F& value) {
    char text[64];
    const size_t length = static_cast<size_t>(last - first);
    if (length == 0 || length >= sizeof text || *first == ' ' || *first == '+' || *first == '\t')
        return {first, errc::invalid_argument};
    memcpy(text, first, length);
    text[length] = '\0';
    char* end = nullptr;
    const double read = strtod(text, &end);
    if (end == text) return {first, errc::invalid_argument};
    value = static_cast<F>(read);
    return {first + (end - text), errc()};
}

// The shortest text that reads back as the same number.
template <class F> to_chars_result WriteFloat(char* first, char* last, F value, int maxDigits) {
    char text[64];
    int written = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        written = snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(strtod(text, nullptr)) == value || isnan(value)) break;
    }
    if (written < 0 || written > last - first) return {last, errc::value_too_large};
    memcpy(first, text, static_cast<size_t>(written));
    return {first + written, errc()};
}

} // namespace libcxx_bridge

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return libcxx_bridge::ReadFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return libcxx_bridge::ReadFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return libcxx_bridge::WriteFloat(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return libcxx_bridge::WriteFloat(first, last, value, 17);
}

} // namespace std

#endif
