/*
 * Owns a scene's root objects and gives out plain pointers to them, which are good only while the
 * roots live.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine::core {

Scene::Scene(std::string name, bool survivesLoads) : _name(std::move(name)), _persistent(survivesLoads) {}

Scene::~Scene() = default;

// A snapshot, so the caller may change the roots while walking it; destroyed roots are included.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.push_back(root.get());
    }
    return roots;
}

GameObject* Scene::FindRoot(const std::string& name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name && !root->IsDestroyed()) {
            return root.get();
        }
    }
    return nullptr;
}

} // namespace engine::core
