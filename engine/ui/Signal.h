#pragma once
// Signal<Args...>: a list of callbacks a widget calls, in the order they were added (a button's
// onClick, a toggle's onValueChanged).
//
// A listener added with an owner dies with it: once the owner is destroyed the listener is
// dropped without being called. A listener that throws is logged as an error (its message)
// and the others still run. Listeners added or removed while the signal runs take effect
// from the next call.
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    // Lives as long as the signal.
    void AddListener(Listener listener) { entries_.push_back({{}, false, std::move(listener)}); }
    // Lives as long as the signal and `owner`.
    void AddListener(Object& owner, Listener listener) {
        DropDeadOwners();  // a long-lived signal gains an owner per scene load
        entries_.push_back({Ref<Object>(owner), true, std::move(listener)});
    }
    void RemoveAllListeners() { entries_.clear(); }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        DropDeadOwners();
        const std::vector<Entry> running = entries_;
        for (const Entry& entry : running) {
            if (entry.owned && !entry.owner) continue;
            try {
                entry.listener(args...);
            } catch (const std::exception& e) {
                Log::Error(e.what());
            } catch (...) {
                Log::Error("A listener ended with an unknown exception");
            }
        }
    }

private:
    void DropDeadOwners() {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    }

    struct Entry {
        Ref<Object> owner;
        bool owned;
        Listener listener;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
