#pragma once
// Template: a named factory of an object tree (a student, a chair, an ink segment).
//
// `build` fills the root object the scene made for it: children, components, fields. Scene::
// Instantiate makes the root (named after the template), runs `build`, puts the tree where
// asked and runs the tree's creation steps before returning. Content refers to templates by
// their name.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
