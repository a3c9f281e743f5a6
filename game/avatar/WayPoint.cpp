/*
 * Offers `links` to the field table under its own name.
 */
#include "game/avatar/WayPoint.h"

#include "game/scene/FieldTable.h"

namespace game {

void WayPoint::Fields(FieldTable<WayPoint>& table) { table.Add("links", &WayPoint::links); }

}  // namespace game
