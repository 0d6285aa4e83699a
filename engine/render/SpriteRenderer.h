#pragma once
// Draws a sprite at the object's position, turned by its z rotation and sized by the sprite and the
// object's scale (a negative scale mirrors, like a flip).

#include "engine/core/ChangeNotice.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::render {

class SpriteRenderer final : public Renderer {
public:
    // Reads and assigns like the shared pointer it holds; an assignment is heard by the render
    // system's index of still sprites, which would otherwise have to ask every sprite every frame.
    class SpriteSlot {
    public:
        explicit SpriteSlot(SpriteRenderer& owner) : _owner(owner) {}
        SpriteSlot(const SpriteSlot&) = delete;
        SpriteSlot& operator=(const SpriteSlot& other) {
            if (this != &other) {
                *this = other._sprite;
            }
            return *this;
        }
        SpriteSlot& operator=(std::shared_ptr<const Sprite> value) {
            _sprite = std::move(value);
            _owner.SpriteChanged();
            return *this;
        }
        ~SpriteSlot() = default;
        SpriteSlot(SpriteSlot&&) = delete;
        SpriteSlot& operator=(SpriteSlot&&) = delete;

        void reset() { *this = nullptr; }
        const Sprite* get() const { return _sprite.get(); }
        const Sprite* operator->() const { return _sprite.get(); }
        const Sprite& operator*() const { return *_sprite; }
        explicit operator bool() const { return _sprite != nullptr; }
        operator const std::shared_ptr<const Sprite>&() const {
            return _sprite;
        } // NOLINT: reads as the pointer
        friend bool operator==(const SpriteSlot& slot, const std::shared_ptr<const Sprite>& other) {
            return slot._sprite == other;
        }
        friend bool operator==(const SpriteSlot& slot, std::nullptr_t) { return slot._sprite == nullptr; }

    private:
        SpriteRenderer& _owner;
        std::shared_ptr<const Sprite> _sprite;
    };

    SpriteRenderer() = default;
    ~SpriteRenderer() override;
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;
    SpriteRenderer(SpriteRenderer&&) = delete;
    SpriteRenderer& operator=(SpriteRenderer&&) = delete;

    SpriteSlot sprite{*this};
    math::Color color = math::Color::White(); // multiplies the sprite's colours; alpha fades it
    bool flipX = false;
    bool flipY = false;

    // World-space size at the object's current scale; zero without a sprite.
    math::Vector2 WorldSize() const;

    void Draw(RenderContext& context, const Camera& camera) override;
    bool MayDraw(const RenderContext& context, const Camera& camera) const override;

    // Asks to hear once when the sprite is next assigned; TakeSpriteChanges() lists the renderers
    // heard of since the last call, each once, none destroyed meanwhile.
    void HearNextSpriteChange() const;
    static std::vector<const SpriteRenderer*> TakeSpriteChanges();

private:
    friend class SpriteIndex;
    struct Placement {
        math::Rect dest;
        float angle;
        math::Vector2 pivot;
        bool mirrorX;
        bool mirrorY;
    };
    // Where the sprite lands on the frame; false when it lands nowhere on it.
    bool Place(const RenderContext& context, const Camera& camera, Placement& placement) const;
    void SpriteChanged();

    core::ChangeNotice<SpriteRenderer> _spriteNotice;
    uint32_t _indexSlot = UINT32_MAX; // its entry in the index, when the index is built
};

} // namespace engine::render
