#pragma once
// The first steps of opening a page in a browser, the same on every platform: only a page address
// is opened (anything else is refused, with a log line), the request is traced, and with launching
// off (tests, headless runs) the opener only logs what it would have opened.
#include <string>

namespace ps {

enum class PageOpening { Refused, OnlyLogged, Launch };

PageOpening BeginPageOpening(const std::string& url, bool launch);

} // namespace ps
