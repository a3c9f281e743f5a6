#pragma once
// SignPictures: the painted signs of the school: each door's name plate, readable from the
// corridor ("Classroom 1" ... "Examination Hall", as the where-to-go line names the rooms), and
// the exam hall's banner ("Silence: exam in progress"). Dark ink on the cards' cream inside a
// wooden border, the words as large as fit. Each is a material named "sign " and its words
// ("sign Classroom 1"), painted when first shown; put it on a box whose -z face looks at the
// reader.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"

namespace game {

class SignPictures {
public:
    static std::vector<std::shared_ptr<engine::Material>> Materials();
    static std::string MaterialName(std::string_view words);
};

}  // namespace game
