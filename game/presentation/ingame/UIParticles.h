#pragma once
// A burst of small pictures flying out of the rectangle's centre and fading, in real time so it plays
// over a frozen level: the sparks of a star landing, the confetti of an improved pass. The directions
// follow a fixed pattern, so screenshots of a burst are the same every run.

#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}

class UIParticles final : public engine::core::Component {
public:
    // The first frame of the effect's texture sheet; null draws flat squares of `color`.
    std::shared_ptr<const engine::render::Sprite> textureSheetFrame;
    int count = 12;
    float lifetime = 0.8f; // seconds
    float speed = 420.0f;  // canvas units a second at the start
    float size = 36.0f;    // canvas units

    void Play();
    bool IsPlaying() const { return !_sparks.empty(); }
    int Plays() const { return _plays; }

protected:
    void Update() override;

private:
    struct Spark {
        engine::ui::Image* image = nullptr;
        float angle = 0.0f; // radians
        float speedFactor = 1.0f;
    };

    std::vector<Spark> _sparks;
    float _age = 0.0f;
    int _plays = 0;
};
