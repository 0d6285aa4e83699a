/*
 * Parents the panel to the canvas object, because the canvas controller's Init searches its
 * children for it; neither Init is called here.
 */
#include "game/debug/DebugBuilder.h"

#include "engine/core/GameObject.h"
#include "game/debug/DebugUICanvasContoller.h"
#include "game/debug/DebugUIController.h"

using engine::core::GameObject;

GameObject& DebugBuilder::Build(GameObject& parent) {
    GameObject& root = GameObject::Create("DebugCanvas", &parent);
    root.AddComponent<DebugUICanvasContoller>();
    GameObject::Create("DebugPanel", &root).AddComponent<DebugUIController>();
    return root;
}
