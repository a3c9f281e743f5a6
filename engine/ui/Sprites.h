#pragma once
// Sprites: the sprite library. An Image names its sprite; the art made at start-up adds every
// sprite here under that name, and the renderer finds the picture by it. A name with no
// sprite draws as a plain rectangle (and is logged once).
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

class Sprites {
public:
    static void Add(std::string name, std::shared_ptr<Texture2D> texture);
    // nullptr for an unknown name.
    static const Texture2D* Find(std::string_view name);
    static bool Contains(std::string_view name) { return Find(name) != nullptr; }
    static void Reset();
};

}  // namespace engine
