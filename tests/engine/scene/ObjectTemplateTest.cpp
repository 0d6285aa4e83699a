/*
 * Checks that a JSON description becomes a tree of game objects, and that a bad description is
 * refused with a message naming the file and the field. Parse matches component types against a
 * registry, and Instantiate then builds new objects from the parsed result on each call.
 * MakeRegistry adds the local Probe and Marker to the engine's types. Probe notes in Awake what is
 * already in place, which makes the order of the build visible, while ParseError turns a refusal
 * into text for comparison with a table.
 */
#include "engine/scene/ObjectTemplate.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::assets::AssetError;
using engine::core::Component;
using engine::core::GameObject;
using engine::scene::ComponentRegistry;
using engine::scene::ObjectTemplate;
using engine::testing::Harness;

namespace {

// Records what its Awake saw, to prove settings and siblings are in place before the hooks run.
class Probe final : public Component {
public:
    int strength = 1;
    std::string label = "none";
    // Differs from both the default strength and the one in the template, so a hook that never ran
    // is easy to tell from one that ran too early.
    int strengthAtAwake = -1;
    size_t siblingsAtAwake = 0;
    size_t childrenAtAwake = 0;

    // The names given here are the keys accepted in JSON, and their order is the order in which
    // the error for an unknown setting lists them: "strength, label".
    template <class V> void Describe(V& v) {
        v("strength", strength);
        v("label", label);
    }

protected:
    void Awake() override {
        strengthAtAwake = strength;
        // The count includes this component. A sibling or child added only after Awake would be
        // missing from these numbers.
        siblingsAtAwake = GetGameObject().ComponentCount();
        childrenAtAwake = GetGameObject().ChildCount();
    }
};

// Takes nothing from a template.
class Marker final : public Component {};

ComponentRegistry MakeRegistry() {
    // This is a copy, so the types added below stay out of the shared registry.
    ComponentRegistry registry = ComponentRegistry::Shared(); // the engine's types, plus ours
    // A described type takes its settings through Describe; a plain one accepts no settings, and
    // any extra key on it is an error.
    registry.RegisterDescribed<Probe>("Probe");
    registry.RegisterPlain<Marker>("Marker");
    return registry;
}

// Returns "loaded" if the text is accepted, which matches none of the expected messages. The text
// must be valid JSON, because a syntax error throws a different type that is not caught here.
std::string ParseError(const ComponentRegistry& registry, const char* text) {
    try {
        ObjectTemplate::Parse(nlohmann::json::parse(text), "templates/Broken.json", registry);
    } catch (const AssetError& failure) {
        return failure.what();
    }
    return "loaded";
}

} // namespace

TEST(ObjectTemplateTest, InstanceHasComponentsSettingsAndChildrenBeforeItWakes) {
    Harness harness;
    const ComponentRegistry registry = MakeRegistry();
    const auto bush = ObjectTemplate::Parse(nlohmann::json::parse(R"({
        "components": [
            { "type": "Probe", "strength": 7 },
            { "type": "CircleCollider2D", "radius": 0.3, "isTrigger": true },
            { "type": "SpriteRenderer", "sortingOrder": 4 } ],
        "children": [ { "name": "Leaves", "position": [0, 0.5], "scale": [2, 2, 1],
                        "components": [ { "type": "Probe" } ] } ] })"),
                                            "templates/Bush.json", registry);
    // The JSON has no name at its top level, so the name comes from the path:
    // "templates/Bush.json" gives "Bush".
    EXPECT_EQ(bush->Name(), "Bush");

    GameObject& parent = GameObject::Create("Level");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The position is in world space. With the parent at x = 10 and the instance asked for at x =
    // 3, the local x comes out as 3 - 10 = -7.
    GameObject& made = bush->Instantiate(&parent, {3, 4, 0});

    EXPECT_EQ(made.Name(), "Bush");
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_TRUE(made.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(made.GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(made.GetTransform().LocalPosition().x, -7.0f);
    auto* probe = made.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->strength, 7);
    EXPECT_EQ(probe->label, "none"); // left out keeps the component's default
    EXPECT_EQ(probe->strengthAtAwake, 7);
    // Probe, the collider and the sprite renderer make three; the transform is not counted.
    EXPECT_EQ(probe->siblingsAtAwake, 3u);
    EXPECT_EQ(probe->childrenAtAwake, 1u);
    ASSERT_NE(made.GetComponent<engine::physics::CircleCollider2D>(), nullptr);
    EXPECT_FLOAT_EQ(made.GetComponent<engine::physics::CircleCollider2D>()->Radius(), 0.3f);
    EXPECT_TRUE(made.GetComponent<engine::physics::CircleCollider2D>()->IsTrigger());
    EXPECT_EQ(made.GetComponent<engine::render::SpriteRenderer>()->sortingOrder, 4);

    GameObject* leaves = made.FindChild("Leaves");
    ASSERT_NE(leaves, nullptr);
    // The child's y of 0.5 is local to the bush at y = 4, which gives 4.5 in the world.
    EXPECT_FLOAT_EQ(leaves->GetTransform().Position().y, 4.5f);
    EXPECT_FLOAT_EQ(leaves->GetTransform().LocalScale().x, 2.0f);
    // The child's Probe sets no strength and keeps the default 1; the 7 belongs to the parent's
    // Probe alone.
    EXPECT_EQ(leaves->GetComponent<Probe>()->strength, 1);

    // Every instance is built anew from the same template.
    GameObject& second = bush->Instantiate(nullptr, {0, 0, 0});
    // The first instance is still alive, so two different addresses prove two different
    // components.
    EXPECT_NE(second.GetComponent<Probe>(), probe);
    EXPECT_EQ(second.Parent(), nullptr);
}

TEST(ObjectTemplateTest, RefusesFilesItCannotBuildNamingFileAndField) {
    const ComponentRegistry registry = MakeRegistry();
    // Indices in the messages count from 0. A setting with an unknown name is part of the path, as
    // in "components[0].strenght", while a bad value is reported after the component's path, as in
    // "components[0]: strength".
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({"components": [ {"type": "Probe"}, {"type": "Bushh"} ]})",
         "templates/Broken.json: components[1].type: unknown component type \"Bushh\""},
        {R"({"components": [ {"radius": 1} ]})", "templates/Broken.json: components[0].type: expected"},
        {R"({"components": [ {"type": "Probe", "strength": "high"} ]})",
         "templates/Broken.json: components[0]: strength: expected an integer, got a string"},
        {R"({"components": [ {"type": "Probe", "strenght": 2} ]})",
         "templates/Broken.json: components[0].strenght: Probe has no setting \"strenght\" (it takes "
         "strength, "
         "label)"},
        {R"({"components": [ {"type": "Marker", "speed": 2} ]})",
         "templates/Broken.json: components[0].speed: Marker has no setting \"speed\" (it takes none)"},
        {R"({"children": [ {"components": [ {"type": "CircleCollider2D", "radius": -1} ]} ]})",
         "templates/Broken.json: children[0].components[0]: radius: expected a number of 0 or more"},
        {R"({"children": [ {"position": "left"} ]})",
         "templates/Broken.json: children[0].position: expected"},
        {R"({"compnents": []})", "templates/Broken.json: compnents: not a key of an object"},
        {R"({"components": [ {"type": "Rigidbody2D", "bodyType": "Floaty"} ]})",
         "templates/Broken.json: components[0]: bodyType: expected one of Dynamic, Kinematic, Static"},
        {R"({"components": [ {"type": "Animator", "controller": "animators/NoSuchController"} ]})",
         "templates/Broken.json: components[0]: controller: "},
    };
    for (const auto& c : cases) {
        const std::string error = ParseError(registry, c.json);
        // rfind with position 0 only looks at the start, so this is a prefix test. Entries that
        // stop early, such as the one for "controller", leave the rest of the message open.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << "\n  gave: " << error;
    }
}

TEST(ObjectTemplateTest, MissingOrEscapingFileIsRefused) {
    // Clears templates kept from earlier loads, so the lookups below start without them.
    ObjectTemplate::ClearCache();
    std::string error;
    // TryLoad reports a failure through a null result and the error text, whereas Load throws. The
    // ".json" ending is added to the name by the loader.
    EXPECT_EQ(ObjectTemplate::TryLoad("templates/NoSuchTemplate", error), nullptr);
    EXPECT_NE(error.find("templates/NoSuchTemplate.json"), std::string::npos) << error;
    EXPECT_THROW(ObjectTemplate::Load("../outside"), AssetError);
}
