#include "platform/services/CurlWebClient.h"

#include "platform/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace ps {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The host of an http(s) address, without user info or port; empty when there is none.
std::string HostOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    std::string rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') return Lower(rest.substr(1, rest.find(']') - 1));
    return Lower(rest.substr(0, rest.find(':')));
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

struct Body {
    std::string text;
    std::size_t limit;
    bool truncated = false;
};

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > body->limit) {
        body->truncated = true;
        return 0; // stops the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

// Stops the transfer in flight once the client is closing.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

} // namespace

CurlWebClient::CurlWebClient() : CurlWebClient(Options{}) {}

CurlWebClient::CurlWebClient(Options options) : options(options) {
    InitCurlOnce();
}

CurlWebClient::~CurlWebClient() {
    std::deque<WebRequestPtr> left;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        left.swap(queue);
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
    for (const WebRequestPtr& request : left) {
        WebResponse cancelled;
        cancelled.networkError = true;
        cancelled.error = "cancelled: the game is closing";
        request->Complete(std::move(cancelled));
    }
}

std::string CurlWebClient::RefusalOf(const std::string& url) {
    const std::string lower = Lower(url.substr(0, 8));
    const std::string host = HostOf(url);
    if (host.empty()) return "not a web address: " + url;
    if (lower.rfind("https://", 0) == 0) return {};
    if (lower.rfind("http://", 0) == 0 && IsLoopback(host)) return {};
    return "refused: only https addresses are fetched (plain http on this machine only): " + url;
}

WebRequestPtr CurlWebClient::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    if (std::string refusal = RefusalOf(request->Url()); !refusal.empty()) {
        WebResponse refused;
        refused.networkError = true;
        refused.error = std::move(refusal);
        request->Complete(std::move(refused));
        return request;
    }
    {
        std::lock_guard lock(mutex);
        queue.push_back(request);
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
    }
    wake.notify_one();
    return request;
}

void CurlWebClient::Work() {
    for (;;) {
        WebRequestPtr request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (stopping) return;
            request = queue.front();
            queue.pop_front();
        }
        request->Complete(Fetch(request->Url()));
    }
}

WebResponse CurlWebClient::Fetch(const std::string& url) const {
    WebResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.networkError = true;
        response.error = "the web library could not start a request";
        return response;
    }
    Body body{{}, options.maxBodyBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects never downgrade to plain http.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "PairSiege/0.1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));

    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        response.networkError = true;
        response.error = body.truncated ? "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes"
                         : errorText[0] ? std::string(errorText)
                                        : std::string(curl_easy_strerror(code));
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(body.text);
        if (!response.Succeeded()) response.error = "HTTP/1.1 " + std::to_string(response.status);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace ps
