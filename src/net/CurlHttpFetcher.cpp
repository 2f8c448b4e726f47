/*
 * Performs one blocking HTTP GET with libcurl and reports the outcome in the response. Get checks
 * the address, sets up a handle and a Transfer, and runs the request; meanwhile libcurl calls
 * OnBody for arriving data and OnProgress for cancelling, both working on that Transfer. Only a
 * completed transfer with a 2xx status sets ok and hands over the body.
 */
#include "net/CurlHttpFetcher.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "runtime/Version.h"
#include "runtime/net/WebAddress.h"

namespace myrmica::net {

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The limit covers the total: with maxBytes 100 and 90 held, 20 more end the transfer, while
    // 10 still fit.
    if (transfer.body.size() + bytes > transfer.maxBytes) {
        transfer.tooLarge = true;
        return 0; // anything but `bytes` ends the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto& transfer = *static_cast<Transfer*>(user);
    // A value other than 0 makes libcurl abort the transfer.
    return transfer.cancel && transfer.cancel->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

} // namespace

CurlHttpFetcher::CurlHttpFetcher() {
    static std::once_flag once;
    // The global setup is done once per process, however many fetchers are made, and before any of
    // them creates a handle.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

rt::HttpResponse CurlHttpFetcher::Get(const rt::HttpRequest& request) {
    rt::HttpResponse response;
    if (!rt::WebAddress::IsSettingsSource(request.url)) {
        response.error = "not an https address: " + request.url;
        return response;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the network library could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBytes;
    transfer.cancel = request.cancel;
    curl_slist* list = nullptr;
    for (const std::string& header : request.headers) {
        curl_slist* longer = curl_slist_append(list, header.c_str());
        // On failure curl_slist_append returns null and leaves the old list alone, so that list
        // must be freed here.
        if (!longer) {
            curl_slist_free_all(list);
            response.error = "out of memory";
            return response;
        }
        list = longer;
    }
    // libcurl does not copy the header list, so it has to stay alive until the transfer ends.
    const std::unique_ptr<curl_slist, HeaderListDeleter> headers(list);
    const std::string agent = std::string("myrmica/") + rt::kVersionText;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 3L);
    // Redirects may lead only to https; one to plain http fails the transfer.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L); // we run on a worker thread
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutMs));
    // This stops early when the server announces a size over the limit; OnBody catches answers
    // whose size isn't known beforehand.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(h, CURLOPT_USERAGENT, agent.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    // Progress calls are off by default; without this OnProgress would not run and `cancel` would
    // have no effect.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, because stopping in OnBody also makes `code` a write error, whose text would
    // hide the real reason.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
        response.error = curl_easy_strerror(code);
    } else if (response.status < 200 || response.status > 299) {
        response.error = "the server answered with status " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

} // namespace myrmica::net
