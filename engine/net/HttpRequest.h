#pragma once
// HttpRequest: one HTTP GET with a time-out, run on a worker thread so the frame never waits.
//
//   auto request = HttpRequest::Get(url, 3.0f);
//   while (!request->isDone()) co_await NextFrame();   // poll from a routine
//   if (request->succeeded()) ...                        // a response with status below 400
//
// Only http and https are fetched, redirects included. Dropping the request cancels it; the
// destructor returns at once, never waiting on the network. Results are read on the main
// thread once isDone() is true.
#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class HttpRequest {
public:
    static std::unique_ptr<HttpRequest> Get(std::string url, float timeoutSeconds);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Valid once done.
    bool succeeded() const { return isDone() && status_ > 0 && status_ < 400; }
    long status() const { return status_; }      // 0 when no response arrived
    const std::string& error() const { return error_; }  // empty when a response arrived
    const std::string& body() const { return body_; }

private:
    HttpRequest(std::string url, float timeoutSeconds);
    void Run();
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    CURLcode Perform(CURL* curl);

    std::string url_;
    long timeoutMilliseconds_;
    long status_ = 0;
    std::string error_;
    std::string body_;
    std::atomic<bool> cancelled_ = false;
    std::atomic<bool> done_ = false;
    CURLM* multi_;  // made and freed on the caller's thread, so dropping can wake the worker
    std::thread worker_;
};

}  // namespace engine
