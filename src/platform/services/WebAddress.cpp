/*
 * Judges addresses by their text alone, without resolving names. The fetch check cuts out the host
 * and compares it with the loopback names; the page check looks only at the scheme, the characters
 * and whether something follows the slashes.
 */
#include "platform/services/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace ps {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of an http(s) address, without user info or port; empty when there is none.
std::string HostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::string rest = url.substr(scheme + 3);
    // Cut first, so an '@' or ':' in the path or query is not read as part of the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // An IPv6 host holds colons itself, so "[::1]:8080" must yield "::1" before the port cut
    // below.
    if (!rest.empty() && rest.front() == '[') return Lower(rest.substr(1, rest.find(']') - 1));
    return Lower(rest.substr(0, rest.find(':')));
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

} // namespace

std::string WebAddress::RefusalOf(const std::string& url) {
    const std::string lower = Lower(url.substr(0, 8));
    const std::string host = HostOf(url);
    if (host.empty()) return "not a web address: " + url;
    if (lower.rfind("https://", 0) == 0) return {};
    if (lower.rfind("http://", 0) == 0 && IsLoopback(host)) return {};
    return "refused: only https addresses are fetched (plain http on this machine only): " + url;
}

bool WebAddress::IsPage(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = head.rfind("https://", 0) == 0 || head.rfind("http://", 0) == 0;
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    return scheme && printable && url.size() > head.find("//") + 2;
}

} // namespace ps
