#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// Enough for any page the game asks for; a larger answer is cut, not buffered without end.
constexpr size_t MaxBodyBytes = 1 << 20;

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, float timeoutSeconds) {
    // curl's global set-up is not thread-safe: do it here, on the caller's (main) thread.
    InitialiseCurlOnce();
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), timeoutSeconds));
    request->worker_ = std::thread(&HttpRequest::Run, request.get());
    return request;
}

HttpRequest::HttpRequest(std::string url, float timeoutSeconds)
    : url_(std::move(url)),
      timeoutMilliseconds_(std::max(1L, static_cast<long>(timeoutSeconds * 1000.0f))),
      multi_(curl_multi_init()) {}

HttpRequest::~HttpRequest() {
    cancelled_ = true;
    // Wakes the worker out of its wait on the network at once.
    if (multi_) curl_multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(multi_);
}

size_t HttpRequest::OnData(char* data, size_t size, size_t count, void* self) {
    auto& body = static_cast<HttpRequest*>(self)->body_;
    const size_t bytes = size * count;
    body.append(data, std::min(bytes, MaxBodyBytes - std::min(MaxBodyBytes, body.size())));
    return bytes;
}

// The transfer driven by hand, so that a dropped request ends its wait at once rather than at
// curl's next progress tick (up to a second on a stalled connection).
CURLcode HttpRequest::Perform(CURL* curl) {
    curl_multi_add_handle(multi_, curl);
    int running = 1;
    while (running > 0 && !cancelled_) {
        if (curl_multi_perform(multi_, &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
    curl_multi_remove_handle(multi_, curl);
    return result;
}

void HttpRequest::Run() {
    CURL* curl = multi_ ? curl_easy_init() : nullptr;
    if (!curl) {
        error_ = "could not start an HTTP request";
        done_.store(true, std::memory_order_release);
        return;
    }
    char errorText[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMilliseconds_);
    // Signals and worker threads do not mix; time-outs then rely on curl's own polling.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRequest::OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = Perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    } else {
        error_ = *errorText ? errorText : curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
