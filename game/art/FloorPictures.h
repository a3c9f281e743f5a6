#pragma once
// FloorPictures: the school's floors as pictures painted once, each stretched over a whole
// floor: wooden planks for the classrooms and the exam hall, square tiles for the cafeteria,
// lino in large squares for the corridor. Each darkens towards its edges, where floor meets
// wall (the ambient occlusion baked in), so the rooms' corners sit instead of float.
//
// Materials "floorWood", "floorTile" and "floorCorridor", painted when first shown.
#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace game {

class FloorPictures {
public:
    static std::vector<std::shared_ptr<engine::Material>> Materials();
};

}  // namespace game
