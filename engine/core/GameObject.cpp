/*
 * Builds and edits the tree of objects, in which each parent owns its children and a scene owns
 * its roots. Every change of place runs through the owning vector: an object is pushed into it, or
 * taken out by DetachFromOwner and pushed in elsewhere, and the change is then stamped up the
 * ancestor chain. Active state flows the other way, from parent to children, and is cached per
 * object. Destroying only marks the subtree and queues it with the engine.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

namespace engine::core {
// The token's value is unused. A weak pointer to it expires when the object goes, unless someone
// else holds a share.
GameObject::GameObject(std::string name, Scene& scene)
    : _name(std::move(name)), _transform(*this), _scene(&scene), _life(std::make_shared<int>(0)) {}

GameObject::~GameObject() = default;

// Without a current engine there is no generation to advance, so the stamps stay as they are.
void GameObject::NoteHierarchyChanged() {
    if (Engine* engine = Engine::CurrentOrNull()) {
        engine->NoteHierarchyChanged();
        StampUp(engine->StructureGeneration());
    }
}

// Siblings and descendants keep their stamps, so data kept for a neighbouring subtree stays good
// when this one changes.
void GameObject::StampUp(uint64_t generation) {
    for (GameObject* object = this; object != nullptr; object = object->_parent) {
        object->_subtreeStamp = generation;
    }
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent != nullptr) {
        std::unique_ptr<GameObject> object(new GameObject(std::move(name), *parent->_scene));
        object->_parent = parent;
        // A child made under an inactive parent starts inactive in the hierarchy, although its own
        // flag is on.
        object->_activeInHierarchy = parent->_activeInHierarchy;
        GameObject& ref = *object;
        parent->_children.push_back(std::move(object));
        // Must follow the link to the parent, since the stamp climbs through _parent.
        ref.NoteHierarchyChanged();
        return ref;
    }
    return CreateIn(Engine::Current().ActiveScene(), std::move(name));
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject& ref = *object;
    scene._roots.push_back(std::move(object));
    ref.NoteHierarchyChanged();
    return ref;
}

// Null and repeated calls do nothing. Because marking covers the whole subtree, a child destroyed
// after its parent is not queued a second time.
void GameObject::Destroy(GameObject* object) {
    if (object == nullptr || object->_destroyed) {
        return;
    }
    object->MarkDestroyed();
    Engine::Current().QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    if (component == nullptr || component->_destroyed) {
        return;
    }
    component->_destroyed = true;
    component->_routines.StopAll();
    Engine::Current().QueueDestroy(*component);
}

void GameObject::MarkDestroyed() {
    _destroyed = true;
    // Routines end now, not at the end of the frame: a destroyed object gets no further calls.
    for (auto& component : _components) {
        component->_destroyed = true;
        component->_routines.StopAll();
    }
    for (auto& child : _children) {
        child->MarkDestroyed();
    }
}

// Takes ownership. The back pointer is set before the engine or any activation sees the component,
// and the cached type lookups are dropped because they would miss it. On an object already
// destroyed, the newcomer is registered but marked destroyed and never activated here.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref._gameObject = this;
    _components.push_back(std::move(component));
    ForgetTypeMatches();
    Engine::Current().Register(ref);
    if (_destroyed) {
        ref._destroyed = true;
        return;
    }
    if (_activeInHierarchy) {
        ref.Activate();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

// Stops where the effective state does not change: switching on a parent whose child has its own
// flag off leaves that child's whole subtree untouched.
void GameObject::RefreshActive(bool parentActive) {
    const bool now = _activeSelf && parentActive;
    if (now == _activeInHierarchy) {
        return;
    }
    _activeInHierarchy = now;
    // Hooks may add components or children; walk by index and re-check the state each time.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (_activeInHierarchy != now) {
            return; // a hook switched this object back; that call already did the rest
        }
        if (now) {
            component.Activate();
        } else {
            component.Deactivate();
        }
    }
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshActive(_activeInHierarchy);
    }
}

// Looks at direct children only and returns the first live match; names need not be unique.
GameObject* GameObject::FindChild(const std::string& name) const {
    for (const auto& child : _children) {
        if (child->_name == name && !child->_destroyed) {
            return child.get();
        }
    }
    return nullptr;
}

GameObject& GameObject::Root() {
    GameObject* object = this;
    while (object->_parent != nullptr) {
        object = object->_parent;
    }
    return *object;
}

// Hands ownership to the caller, who must store it again: letting the result go deletes the
// object. _parent and _scene still name the old place here, so the stamp reaches the old
// ancestors.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& owners = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto it =
        std::find_if(owners.begin(), owners.end(), [this](const auto& owned) { return owned.get() == this; });
    assert(it != owners.end());
    std::unique_ptr<GameObject> self = std::move(*it);
    owners.erase(it);
    NoteHierarchyChanged();
    return self;
}

size_t GameObject::SiblingIndex() const {
    const auto& owners = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (owners[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// The index counts places after the object is taken out. With A, B, C, moving A to 1 leaves B, C
// and inserts between them, giving B, A, C; index 9 is clamped to 2, the end.
void GameObject::SetSiblingIndex(size_t index) {
    auto& owners = _parent != nullptr ? _parent->_children : _scene->_roots;
    std::unique_ptr<GameObject> self = DetachFromOwner();
    owners.insert(owners.begin() + static_cast<std::ptrdiff_t>(std::min(index, owners.size())),
                  std::move(self));
}

void GameObject::SetSceneRecursive(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) {
        child->SetSceneRecursive(scene);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == _parent) {
        return;
    }
    // Parenting an object under its own subtree would make a cycle that owns itself. Debug builds
    // assert; with asserts off the call changes nothing.
    for (GameObject* ancestor = parent; ancestor != nullptr; ancestor = ancestor->_parent) {
        assert(ancestor != this && "an object cannot become its own descendant");
        if (ancestor == this) {
            return;
        }
    }
    // Read while the old parent is still in place, to be written back under the new one.
    const math::Vector3 position = _transform.Position();
    const float rotation = _transform.Rotation();
    std::unique_ptr<GameObject> self = DetachFromOwner();
    _parent = parent;
    if (parent != nullptr) {
        SetSceneRecursive(*parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        // With a null parent the object becomes a root of the scene it is already in.
        _scene->_roots.push_back(std::move(self));
    }
    // Leaving noted the old ancestors; the new ones learn of it here.
    NoteHierarchyChanged();
    _transform.Forget();
    if (worldPositionStays) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
    // Comes last, since it may run component hooks, which then see the finished move.
    RefreshActive(_parent == nullptr || _parent->_activeInHierarchy);
}

void GameObject::SetSurvivesSceneLoads() {
    GameObject& root = Root();
    Scene& persistent = Engine::Current().PersistentScene();
    if (root._scene == &persistent) {
        return;
    }
    // Detach before changing the scene: a root is looked up in the roots of the scene it points
    // to.
    std::unique_ptr<GameObject> self = root.DetachFromOwner();
    root.SetSceneRecursive(persistent);
    persistent._roots.push_back(std::move(self));
}

bool GameObject::SurvivesSceneLoads() const {
    return _scene->IsPersistent();
}

} // namespace engine::core
