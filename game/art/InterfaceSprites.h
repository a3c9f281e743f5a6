#pragma once
// InterfaceSprites: the interface's pictures (buttons, marks, icons), drawn at start-up and
// added to engine::Sprites under the names of SpriteNames.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

namespace game {

class InterfaceSprites {
public:
    using Sprite = std::pair<std::string_view, std::shared_ptr<engine::Texture2D>>;

    static constexpr int size = 128;

    // Every sprite of SpriteNames::all, in that order.
    static std::vector<Sprite> Make();
    // The one sprite named `name` (a loading screen's, before the rest are made); nothing when
    // no sprite has that name.
    static std::shared_ptr<engine::Texture2D> Paint(std::string_view name);
    static void Register(const std::vector<Sprite>& sprites);
};

}  // namespace game
