/*
 * Each call looks its id up in TweenSystem anew, so no handle keeps a pointer to a record, and a
 * call on a dead id falls through without effect.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

template <typename Self>
Self TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (TweenRecord* record = TweenSystem::Find(id_)) record->onComplete = std::move(callback);
    return self();
}

template <typename Self>
Self TweenHandle<Self>::SetLink(const Object& owner) {
    if (TweenRecord* record = TweenSystem::Find(id_)) record->link = owner.handle();
    return self();
}

template <typename Self>
void TweenHandle<Self>::Kill() {
    TweenSystem::KillRecord(id_);
}

template <typename Self>
bool TweenHandle<Self>::IsActive() const {
    return TweenSystem::Find(id_) != nullptr;
}

// The member bodies are visible only here, so both handle kinds are instantiated here; a further
// kind would need its own line to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
