#pragma once
// ContentHooks: the two tables a game class fills so content can build and call it, declared
// for the class's header: `static void Fields(FieldTable<T>&)` (what content may set, see
// FieldTable.h) and `static void Bindings(engine::BindingTable&)` (what controls may call).
namespace engine {
class BindingTable;
}

namespace game {
template <typename T>
class FieldTable;
}
