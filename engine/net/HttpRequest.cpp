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
      timeoutMilliseconds_(std::max(1L, static_cast<long>(timeoutSeconds * 1000.0f))) {}

HttpRequest::~HttpRequest() {
    cancelled_ = true;
    if (worker_.joinable()) worker_.join();
}

size_t HttpRequest::OnData(char* data, size_t size, size_t count, void* self) {
    auto& body = static_cast<HttpRequest*>(self)->body_;
    const size_t bytes = size * count;
    body.append(data, std::min(bytes, MaxBodyBytes - std::min(MaxBodyBytes, body.size())));
    return bytes;
}

int HttpRequest::OnProgress(void* self, long long, long long, long long, long long) {
    // Non-zero aborts the transfer: a dropped request stops within one progress tick.
    return static_cast<HttpRequest*>(self)->cancelled_ ? 1 : 0;
}

void HttpRequest::Run() {
    CURL* curl = curl_easy_init();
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
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = curl_easy_perform(curl);
    if (result == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    } else {
        error_ = *errorText ? errorText : curl_easy_strerror(result);
    }
    curl_easy_cleanup(curl);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
