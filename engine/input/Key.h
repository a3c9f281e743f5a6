#pragma once
// Key: the keys the game reads. Backends map their own key codes onto these.
namespace engine {

enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Back,  // Escape on desktop, the back button on phones
    Count,
};

}  // namespace engine
