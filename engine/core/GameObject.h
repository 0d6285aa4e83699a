#pragma once
// A named object in a scene: a transform, child objects and components. Objects are created with
// GameObject::Create and destroyed with Destroy, which takes effect at the end of the frame.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine::core {

class Component;
class Scene;
class Engine;

class GameObject final {
public:
    // Creates an active object: a child of `parent`, or a root object of the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    static GameObject& CreateIn(Scene& scene, std::string name);

    // Schedules the object, its children and their components to be removed at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyed() const { return _destroyed; }

    GameObject* Parent() const { return _parent; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    GameObject& Child(size_t index) const { return *_children.at(index); }
    GameObject* FindChild(const std::string& name) const;
    // Place among the parent's children (or the scene's roots); interfaces draw later siblings on top.
    size_t SiblingIndex() const;
    // Clamped to the last place.
    void SetSiblingIndex(size_t index);
    GameObject& Root();
    Scene& GetScene() const { return *_scene; }

    // Moves the object's root to the scene that survives scene loads.
    void SetSurvivesSceneLoads();
    bool SurvivesSceneLoads() const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        component->_hooks = HooksOf<T>();
        Attach(std::move(component));
        return ref;
    }

    template <class T> T* GetComponent() const {
        for (const ComponentMatch& match : MatchesOf<T>()) {
            if (!match.component->IsDestroyed()) {
                return static_cast<T*>(match.cast);
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const ComponentMatch& match : MatchesOf<T>()) {
            if (!match.component->IsDestroyed()) {
                result.push_back(static_cast<T*>(match.cast));
            }
        }
        return result;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->_parent) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    size_t ComponentCount() const { return _components.size(); }
    // The engine's structure generation when anything last came, went or moved in this object's subtree
    // (a component, a child, the object itself): what is kept per subtree (a canvas's layout plan) is
    // good while it stands. A new object starts at the generation it was made in.
    uint64_t SubtreeStamp() const { return _subtreeStamp; }

    const std::shared_ptr<const void>& LifeToken() const { return _life; }

private:
    friend class Engine;
    friend class Scene;

    GameObject(std::string name, Scene& scene);

    // The frame hooks T's classes declare. One that none of them declares is Component's empty one,
    // which the engine need not call: most components (stones, tiles, walls) have no frame work, and
    // visiting each of them three times a frame is a cache miss each. Whatever can't be told counts as
    // declared.
    template <class H> static constexpr bool kInherited = std::is_same_v<H, void (Component::*)()>;
    template <class T> static constexpr uint8_t HooksOf() {
        uint8_t hooks = 0;
        if constexpr (!requires { requires kInherited<decltype(&T::FixedUpdate)>; }) {
            hooks |= Component::kFixedUpdateHook;
        }
        if constexpr (!requires { requires kInherited<decltype(&T::Update)>; }) {
            hooks |= Component::kUpdateHook;
        }
        if constexpr (!requires { requires kInherited<decltype(&T::LateUpdate)>; }) {
            hooks |= Component::kLateUpdateHook;
        }
        return hooks;
    }

    // The components of one type on this object (destroyed ones too, in order), found once and kept
    // until a component comes or goes: objects are asked for their components by type every frame (path
    // finding, the layout, the renderers), and every dynamic_cast compares type names as strings.
    struct ComponentMatch {
        Component* component;
        void* cast; // the component as the type asked for
    };
    struct TypeMatches {
        const std::type_info* type;
        std::vector<ComponentMatch> matches;
    };
    template <class T> const std::vector<ComponentMatch>& MatchesOf() const {
        const std::type_info* type = &typeid(T);
        for (const TypeMatches& entry : _typeMatches) {
            if (entry.type == type) {
                return entry.matches;
            }
        }
        TypeMatches& entry = _typeMatches.emplace_back(TypeMatches{type, {}});
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                entry.matches.push_back({component.get(), match});
            }
        }
        return entry.matches;
    }
    void ForgetTypeMatches() { _typeMatches.clear(); }

    template <class T> void CollectInChildren(std::vector<T*>& result, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            result.push_back(own);
        }
        for (const auto& child : _children) {
            child->CollectInChildren(result, includeInactive);
        }
    }

    // Moves the engine's structure generation and stamps this object and its ancestors with it.
    void NoteHierarchyChanged();
    void StampUp(uint64_t generation);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void MarkDestroyed();
    void SetSceneRecursive(Scene& scene);
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string _name;
    Transform _transform;
    Scene* _scene;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<TypeMatches> _typeMatches;
    std::shared_ptr<const void> _life;
    uint64_t _subtreeStamp = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
};

template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

} // namespace engine::core
