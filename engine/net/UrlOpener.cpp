/*
 * Checks a link's scheme, then passes the link to the installed backend or, with none installed,
 * appends it to a list. Backend and list sit in one state shared by the whole program, which Reset
 * replaces with an empty one.
 */
#include "engine/net/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct OpenerState {
    UrlOpener::Backend backend;
    std::vector<std::string> recorded;
};

OpenerState& State() {
    static OpenerState state;
    return state;
}

bool HasAllowedScheme(const std::string& url) {
    static constexpr std::array<std::string_view, 4> allowed = {"http:", "https:", "mailto:",
                                                                "market:"};
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(allowed.begin(), allowed.end(), [&](std::string_view scheme) {
        return std::string_view(lower).starts_with(scheme);
    });
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!HasAllowedScheme(url)) {
        Log::Warning("Refused to open '" + url + "': only http, https, mailto and market links");
        return false;
    }
    OpenerState& state = State();
    if (!state.backend) {
        state.recorded.push_back(url);
        return true;
    }
    return state.backend(url);
}

void UrlOpener::SetBackend(Backend backend) { State().backend = std::move(backend); }

// This refers to the live list, so later calls to Open can lengthen it and Reset empties it.
const std::vector<std::string>& UrlOpener::recorded() { return State().recorded; }

void UrlOpener::Reset() { State() = OpenerState{}; }

}  // namespace engine
