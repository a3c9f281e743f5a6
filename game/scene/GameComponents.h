#pragma once
// GameComponents: the game's component classes as the content names them, each with the
// fields of its own `static void Fields(FieldTable<T>&)` (none for classes without one) and
// the operations of its `Bindings`.
#include "game/scene/ComponentTypes.h"

namespace game {

class GameComponents {
public:
    static void AddTo(ComponentTypes& types);
};

}  // namespace game
