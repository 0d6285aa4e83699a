#pragma once
// A set of root objects loaded together. The engine keeps one extra scene for objects that survive
// scene loads.

#include <memory>
#include <string>
#include <vector>

namespace engine::core {

class GameObject;
class Engine;

class Scene final {
public:
    Scene(std::string name, bool survivesLoads);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return !_unloading; }
    bool IsPersistent() const { return _persistent; }
    size_t RootCount() const { return _roots.size(); }
    GameObject& Root(size_t index) const { return *_roots.at(index); }
    std::vector<GameObject*> RootObjects() const;
    GameObject* FindRoot(const std::string& name) const;

private:
    friend class Engine;
    friend class GameObject;

    std::string _name;
    bool _persistent;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace engine::core
