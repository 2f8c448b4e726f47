/*
 * Listens on the loopback address and handles connections one at a time on its own thread,
 * recording what it received before it replies. The socket is listening before the constructor
 * returns, so a test may connect at once through Url(). In Silent mode accepted connections are
 * kept open, unanswered, until destruction. The test and the server thread share the request list
 * under a mutex, and an atomic flag that tells the server to stop.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// An HTTP server on 127.0.0.1 for one test: it answers every request with the same bytes, or
// never answers (to try time-outs). It stops, dropping any open connection, when destroyed.
class TinyHttpServer {
public:
    enum class Mode { Answer, Silent };

    // `port` 0: any free one.
    explicit TinyHttpServer(std::string response, Mode mode = Mode::Answer, int port = 0) : response_(std::move(response)), mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int reuse = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "the test server could not listen";
        // getsockname has written the bound address back, so with port 0 this is the port the
        // system picked.
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    TinyHttpServer(const TinyHttpServer&) = delete;
    TinyHttpServer& operator=(const TinyHttpServer&) = delete;
    ~TinyHttpServer() {
        stop_ = true;
        // Serve looks at stop_ between waits of at most 20 ms, so the join ends soon. Only after
        // it may this thread touch held_ and close the listener.
        thread_.join();
        for (int connection : held_) ::close(connection);
        ::close(listener_);
    }

    // A 200 answer carrying `body`; without a length the body simply runs to the end.
    static std::string Ok(const std::string& body, bool withLength = true) {
        // For the body {} the length line reads Content-Length: 2. Without it the client finds the
        // end when the connection closes.
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n" +
               (withLength ? "Content-Length: " + std::to_string(body.size()) + "\r\n" : std::string()) + "Connection: close\r\n\r\n" +
               body;
    }

    int port() const { return port_; }
    std::string Url(const std::string& path = "/settings.json") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The head of every request so far (request line and headers).
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            std::string head;
            char buffer[1024];
            // The blank line may arrive split over several reads, so the whole text so far is
            // searched. If the client closes early, the part received is still recorded.
            while (head.find("\r\n\r\n") == std::string::npos && !stop_) {
                pollfd reading{connection, POLLIN, 0};
                if (::poll(&reading, 1, 20) <= 0) continue;
                const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                head.append(buffer, static_cast<std::size_t>(got));
            }
            {
                // Recorded before answering, so that a client holding its answer can already find
                // its request in requests().
                std::lock_guard lock(mutex_);
                requests_.push_back(head);
            }
            if (mode_ == Mode::Silent) {
                held_.push_back(connection);
                continue;
            }
            for (std::size_t sent = 0; sent < response_.size();) {
                // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL makes a
                // client that has hung up an error return instead of a SIGPIPE, which would end
                // the test program.
                const ssize_t put = ::send(connection, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<std::size_t>(put);
            }
            ::close(connection);
        }
    }

    std::string response_;
    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_; // silent connections, only touched by the server thread until it stops
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

} // namespace testsupport
