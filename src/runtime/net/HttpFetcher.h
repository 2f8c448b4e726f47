#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace rt {

// One GET of a small document.
struct HttpRequest {
    std::string url;
    std::vector<std::string> headers; // "Name: value"
    int connectTimeoutMs = 3000;
    int totalTimeoutMs = 6000;
    std::size_t maxBytes = 16 * 1024;          // a longer body is a failure, not a truncated success
    const std::atomic<bool>* cancel = nullptr; // when it turns true the transfer gives up
};

struct HttpResponse {
    bool ok = false; // a 2xx answer whose whole body arrived within the limits
    long status = 0; // the HTTP status, 0 when none arrived
    std::string body;
    std::string error; // why it failed, for the debug log
};

// Fetches documents from the network. Get blocks until the answer, a failure or a time-out,
// so callers run it off the main thread; one fetcher serves one call at a time per thread.
class HttpFetcher {
public:
    virtual ~HttpFetcher() = default;
    virtual HttpResponse Get(const HttpRequest& request) = 0;
};

} // namespace rt
