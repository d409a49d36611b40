#pragma once
// Which addresses the game's web clients fetch: https anywhere (certificates checked), plain
// http on this machine only (127.0.0.1, ::1, localhost), which is what the tests' loopback
// servers speak. Shared by every platform's client.
#include <string>

namespace ps {

class WebAddress {
  public:
    // Why an address is refused before any request is made; empty when it may be fetched.
    static std::string RefusalOf(const std::string& url);
    // An http(s) address of printable characters only: what a browser is asked to open.
    static bool IsPage(const std::string& url);
};

} // namespace ps
