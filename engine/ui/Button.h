#pragma once
// Button: calls onClick when clicked while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Button : public Selectable {
public:
    Signal<> onClick;

protected:
    void Activate() override { onClick.Invoke(); }
};

}  // namespace engine
