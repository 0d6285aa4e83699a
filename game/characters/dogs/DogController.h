#pragma once
// A dog: walks its own idle route, and while the pig is within its smell range (in its own level,
// through walls) it runs, turns angry and bites on contact. The moment it starts smelling it tells its
// team's farmers where the pig is. A bomb kills it; its death clip removes the object.

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2Int.h"
#include "game/characters/bombs/IExplodable.h"
#include "game/characters/enemies/Enemy.h"

class DogAnimator;
class PigController;
class PigKiller;
class RunningController;

class DogController final : public Enemy, public IExplodable {
public:
    engine::core::Event<engine::math::Vector2Int> SmelledPig;
    // Hides the enemy's own Died, which is raised too.
    engine::core::Event<DogController*> Died;

    void Init(const EnemyConfig& config, Level* initLevel) override;
    void Play() override;
    void Die() override;
    void Explode() override { Die(); }
    // The end of the death clip calls it.
    void DestroyDog();

    bool SmellsPig() const { return smellsPig; }
    bool IsDead() const { return _dead; }
    int SmellRange() const { return smellRange; }
    bool TrySmellPig() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnPigSmell();
    void OnPigSmellLoss();
    void LinkTeamFarmers();

    RunningController* runningController = nullptr;
    DogAnimator* animator = nullptr;
    PigKiller* pigKiller = nullptr;
    engine::core::WeakRef<PigController> pig;
    int smellRange = 0;
    bool smellsPig = false;
    bool _dead = false;
    engine::core::ConnectionList _farmerLinks;
};
