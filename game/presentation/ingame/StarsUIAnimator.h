#pragma once
// The stars flying in after a level's first pass. The animation (animators/StarsUI) shows the stars
// one by one, calls PlayParticles as each lands and SetFade when it is done; the pictures are the
// easy or the hard star, picked once per level.

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <memory>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::render {
class Sprite;
}
namespace engine::ui {
class Image;
}
class Localizable;
class UIParticles;

class StarsUIAnimator final : public engine::core::Component {
public:
    engine::core::WeakRef<Localizable> levelText; // may be absent
    std::shared_ptr<const engine::render::Sprite> easyStar;
    std::shared_ptr<const engine::render::Sprite> hardStar;
    std::vector<engine::core::WeakRef<UIParticles>> particleSystems;
    std::vector<engine::core::WeakRef<engine::ui::Image>> starImages;

    void Init(bool isChallange);
    void Play(int stars, int levelNumber);

    // Called by the animation.
    void PlayParticles(int index);
    void SetFade();

protected:
    void Start() override;

private:
    void FindAnimator();
    void ShowStar(int index);
    void FadeOut();

    engine::core::WeakRef<engine::anim::Animator> _animator;
};
