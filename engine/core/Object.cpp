/*
 * Hands out index-plus-generation handles from a shared slot table, so a handle kept after its
 * object's death resolves to nullptr even when the slot has a new owner.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero handle never resolves
    std::vector<uint32_t> freeSlots;
};

// Built on first use, so an Object constructed during static initialisation finds it ready.
HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    uint32_t index;
    if (table.freeSlots.empty()) {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    } else {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    table.slots[index].object = this;
    handle_ = {index, table.slots[index].generation};
}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.slots[handle_.index];
    slot.object = nullptr;
    // Skip generation 0 on wrap-around: it is the "no object" generation.
    if (++slot.generation == 0) slot.generation = 1;
    // With slot 3 at generation 1, destruction moves it to 2; the next object takes {3, 2}, and
    // the old {3, 1} no longer matches.
    table.freeSlots.push_back(handle_.index);
}

Object* Object::Resolve(ObjectHandle handle) {
    const HandleTable& table = Table();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
