/*
 * Fetches web addresses on one worker thread while Get returns at once with a request object that
 * is completed later. Get refuses a bad address on the spot; otherwise it queues the request and
 * starts the worker if there is none. Work takes requests from the front and Fetch runs each
 * through libcurl, whose functions are looked up at run time. The mutex guards the queue, while
 * the atomic stop flag is also read from inside a transfer, so that the destructor need not wait
 * for a slow server.
 */
#include "platform/services/CurlWebClient.h"

#include "platform/core/Log.h"
#include "platform/services/WebAddress.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>

namespace ps {
namespace {

// libcurl is opened with the first request rather than linked: it and the TLS, Kerberos and
// LDAP libraries it pulls in hold about 6.5 MB at start, which a run that never goes online
// (every headless run) would carry for nothing.
struct CurlLibrary {
    void* handle = nullptr;
    std::string error; // why it could not be opened
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;

    // Curl() fills the shared struct in one go after every symbol is found, so a non-null handle
    // also means that all the function pointers can be called.
    bool Ready() const { return handle != nullptr; }
};

constexpr const char* CurlSoname = "libcurl.so.4";

// F comes from the field passed in. dlsym returns an untyped address, so the compiler cannot
// notice a field whose signature differs from libcurl's.
template <class F> bool Resolve(void* handle, const char* symbol, F& function) {
    function = reinterpret_cast<F>(dlsym(handle, symbol));
    return function != nullptr;
}

// Loading is tried once per run, whichever thread asks first. A failure is kept too: later
// requests get the same error without another attempt or log line.
const CurlLibrary& Curl() {
    static CurlLibrary library;
    static std::once_flag once;
    std::call_once(once, [] {
        CurlLibrary l;
        l.handle = dlopen(CurlSoname, RTLD_NOW | RTLD_LOCAL);
        if (!l.handle) {
            const char* why = dlerror();
            library.error = fmt::format("the web library could not be loaded: {}", why ? why : CurlSoname);
            Log::Error("{}; the game stays offline", library.error);
            return;
        }
        const bool all = Resolve(l.handle, "curl_global_init", l.globalInit) &&
                         Resolve(l.handle, "curl_easy_init", l.easyInit) &&
                         Resolve(l.handle, "curl_easy_setopt", l.easySetopt) &&
                         Resolve(l.handle, "curl_easy_perform", l.easyPerform) &&
                         Resolve(l.handle, "curl_easy_getinfo", l.easyGetinfo) &&
                         Resolve(l.handle, "curl_easy_strerror", l.easyStrerror) &&
                         Resolve(l.handle, "curl_easy_cleanup", l.easyCleanup);
        if (!all) {
            dlclose(l.handle);
            library.error = fmt::format("the web library {} lacks a function the game uses", CurlSoname);
            Log::Error("{}; the game stays offline", library.error);
            return;
        }
        l.globalInit(CURL_GLOBAL_DEFAULT);
        // The struct has no destructor, so the local copy going out of scope does not close the
        // library.
        library = std::move(l); // kept open for the rest of the run
    });
    return library;
}

struct Body {
    std::string text;
    std::size_t limit;
    bool truncated = false;
};

// libcurl calls this for each piece of the answer and treats a count other than the one it offered
// as a write error. With a limit of 10, pieces of 6 and 4 bytes fit; 6 and then 5 stops the
// transfer, and the second piece is not stored.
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

CurlWebClient::CurlWebClient(Options options) : options(options) {}

CurlWebClient::~CurlWebClient() {
    std::deque<WebRequestPtr> left;
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // going to sleep. Taking the queue in the same step leaves these requests to this thread
        // alone.
        stopping = true;
        left.swap(queue);
    }
    wake.notify_all();
    // Not joinable when no request was ever queued. Otherwise this waits until Progress has
    // stopped the transfer in flight and that request is completed.
    if (worker.joinable()) worker.join();
    for (const WebRequestPtr& request : left) {
        WebResponse cancelled;
        cancelled.networkError = true;
        cancelled.error = "cancelled: the game is closing";
        request->Complete(std::move(cancelled));
    }
}

std::string CurlWebClient::RefusalOf(const std::string& url) {
    return WebAddress::RefusalOf(url);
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
        // Tested under the lock, so two threads calling Get at once cannot both start a worker.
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
            // Must come before front(): the destructor has emptied the queue by the time this flag
            // is seen.
            if (stopping) return;
            request = queue.front();
            queue.pop_front();
        }
        // Runs without the lock, so Get can add requests during a transfer. Completion happens on
        // this worker thread, whereas a refused address is completed on the caller's.
        request->Complete(Fetch(request->Url()));
    }
}

WebResponse CurlWebClient::Fetch(const std::string& url) const {
    WebResponse response;
    const CurlLibrary& lib = Curl();
    if (!lib.Ready()) {
        response.networkError = true;
        response.error = lib.error;
        return response;
    }
    CURL* curl = lib.easyInit();
    if (!curl) {
        response.networkError = true;
        response.error = "the web library could not start a request";
        return response;
    }
    // libcurl keeps pointers to both of these, so they must outlive easyPerform.
    Body body{{}, options.maxBodyBytes};
    char errorText[CURL_ERROR_SIZE] = {};
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    // The call is variadic and converts nothing: numeric options must be passed as long, hence the
    // L suffixes.
    lib.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for its timeouts, which does not go well with several
    // threads.
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    lib.easySetopt(curl, CURLOPT_TIMEOUT, options.timeoutSeconds);
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects never downgrade to plain http.
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easySetopt(curl, CURLOPT_USERAGENT, "PairSiege/0.1");
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &body);
    lib.easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Progress calls are off by default; without this line Progress would not run and closing
    // could wait for the whole timeout.
    lib.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    lib.easySetopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));

    const CURLcode code = lib.easyPerform(curl);
    if (code != CURLE_OK) {
        response.networkError = true;
        // Truncation is tested first because libcurl itself would only report a failed write. Next
        // comes its detailed text, then the general one for the code.
        response.error = body.truncated
                             ? "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes"
                         : errorText[0] ? std::string(errorText)
                                        : std::string(lib.easyStrerror(code));
    } else {
        lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(body.text);
        // An HTTP error status is still a completed transfer: networkError is not set and the body
        // is kept. The prefix is fixed text, not the protocol version that was used.
        if (!response.Succeeded()) response.error = "HTTP/1.1 " + std::to_string(response.status);
    }
    lib.easyCleanup(curl);
    return response;
}

} // namespace ps
