#pragma once
#include "runtime/net/HttpFetcher.h"

namespace myrmica::net {

// The real network, through libcurl. Only the addresses WebAddress accepts as a settings
// source are fetched; certificates and host names are verified; redirects stay on https; the
// body is cut off, and the fetch failed, as soon as it passes the request's byte limit.
//
// It lives in its own library so that the game and the headless driver share it without the
// driver linking the window system.
class CurlHttpFetcher : public rt::HttpFetcher {
public:
    // Sets libcurl up for the process (call it on the main thread, before any fetch).
    CurlHttpFetcher();
    rt::HttpResponse Get(const rt::HttpRequest& request) override;
};

} // namespace myrmica::net
