/*
 * Runs HTTP GETs through Emscripten's fetch and completes a shared WebRequest with each outcome.
 * Get returns the request at once, already completed if the address is refused, and otherwise ties
 * it to a heap record that travels as the fetch's userData. Answered turns the result into a
 * WebResponse and frees that record. The client's list lets the destructor reach records still
 * waiting.
 */
#include "platform/web/FetchWebClient.h"

#include "platform/core/Log.h"
#include "platform/services/WebAddress.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace ps {

// Answered deletes this; the client's list only points at it.
struct FetchWebClient::InFlight {
    FetchWebClient* client; // null once the client is gone: the answer is dropped
    WebRequestPtr request;
    std::size_t maxBodyBytes;
};

FetchWebClient::FetchWebClient() : FetchWebClient(Options{}) {}

FetchWebClient::FetchWebClient(Options options) : options(options) {}

FetchWebClient::~FetchWebClient() {
    for (InFlight* flight : inFlight) {
        // Not deleted here: a later callback still receives the record, sees the null client and
        // just frees it.
        flight->client = nullptr;
        WebResponse cancelled;
        cancelled.networkError = true;
        cancelled.error = "cancelled: the game is closing";
        flight->request->Complete(std::move(cancelled));
    }
}

WebRequestPtr FetchWebClient::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    if (std::string refusal = WebAddress::RefusalOf(request->Url()); !refusal.empty()) {
        WebResponse refused;
        refused.networkError = true;
        refused.error = std::move(refusal);
        request->Complete(std::move(refused));
        return request;
    }
    auto* flight = new InFlight{this, request, options.maxBodyBytes};
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = options.timeoutMilliseconds;
    attr.userData = flight;
    attr.onsuccess = &FetchWebClient::Answered;
    attr.onerror = &FetchWebClient::Answered;
    // Listed before the fetch starts, so Answered finds it to erase however early it runs.
    inFlight.push_back(flight);
    emscripten_fetch(&attr, request->Url().c_str());
    return request;
}

// Success and failure alike: an HTTP error status is an answer, status 0 is none at all.
void FetchWebClient::Answered(emscripten_fetch_t* fetch) {
    auto* flight = static_cast<InFlight*>(fetch->userData);
    if (flight->client) {
        std::erase(flight->client->inFlight, flight);
        WebResponse response;
        response.status = fetch->status;
        if (fetch->status == 0) {
            response.networkError = true;
            response.error = "no answer from " + flight->request->Url() + " (offline, refused or timed out)";
        } else if (static_cast<std::size_t>(fetch->numBytes) > flight->maxBodyBytes) {
            // Exactly the limit still passes: with the default, 1048576 bytes are kept and 1048577
            // give this error with an empty body.
            response.error = "the answer is larger than " + std::to_string(flight->maxBodyBytes) + " bytes";
        } else {
            // Copied now, as closing the fetch frees its data.
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
            if (!response.Succeeded()) response.error = "HTTP " + std::to_string(fetch->status);
        }
        flight->request->Complete(std::move(response));
    }
    delete flight;
    emscripten_fetch_close(fetch);
}

} // namespace ps
