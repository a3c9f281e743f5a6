#pragma once
// Object: the base of everything a Ref<T> can point at (game objects, transforms, components).
//
// Every Object takes a slot in one process-wide handle table when it is constructed and gives
// it back when it is destroyed. A handle is the slot's index plus the slot's generation at the
// time; the generation moves on when the slot is freed, so a stale handle is detected instead
// of dereferenced. Main thread only.
#include <cstdint>

namespace engine {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectHandle handle() const { return handle_; }

    // The live object behind a handle, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectHandle handle);

private:
    ObjectHandle handle_;
};

}  // namespace engine
