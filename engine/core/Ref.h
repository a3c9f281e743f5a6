#pragma once
// Ref<T>: the one way to keep a pointer to an object or component across frames.
//
// A Ref holds a handle, not a pointer. Once its target is destroyed (at the end of the frame
// in which Destroy was called) the Ref reads as empty: `if (ref)` is the "still exists" test.
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : handle_(target ? target->handle() : ObjectHandle{}) {}  // NOLINT: implicit on purpose
    Ref(T& target) : handle_(target.handle()) {}                             // NOLINT

    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
        return static_cast<T*>(Object::Resolve(handle_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_ == b.handle_; }

private:
    ObjectHandle handle_;
};

}  // namespace engine
