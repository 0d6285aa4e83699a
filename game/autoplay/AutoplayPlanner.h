#pragma once
// Plans the pig's next move on a snapshot of the grid: take cover when a blast is coming; otherwise
// head for the exit with the key, for a key in the open, or for the best tile from which a bomb clears
// the obstacle in the way (the one over a hidden key, or the first one on the cheapest way through),
// so that a way out of the blast exists before the fuse runs out. Dogs, their neighbours and a farmer's
// sight lines cost extra, and an enemy next to the pig's way gets a bomb when one can be dodged.
//
// Every decision is a plain function of the grid it is given (a Memory only saves searches whose inputs
// did not change), so a world that changes (a dog walking into the way, a key that appears, a trap that
// goes off) needs nothing special.

#include "game/autoplay/AutoplayDecision.h"
#include "game/autoplay/PlanGrid.h"

#include <memory>
#include <vector>

class AutoplayPlanner final {
public:
    AutoplayPlanner() = delete;

    // What one player's plans keep from one decision to the next: the searches that do not depend on the
    // bombs' time left, good while the rest of the grid stands as it was (the pig walks several frames
    // across a tile). A plan made with it is the plan made without it.
    class Memory {
    public:
        Memory();
        ~Memory();
        Memory(const Memory&) = delete;
        Memory& operator=(const Memory&) = delete;

        struct Kept; // the planner's own

    private:
        friend class AutoplayPlanner;
        std::unique_ptr<Kept> _kept;
    };

    static AutoplayDecision Plan(const PlanGrid& grid);
    // The decision stays in the memory until its next plan.
    static const AutoplayDecision& Plan(const PlanGrid& grid, Memory& memory);
    // The tiles a bomb on `tile` reaches, its own first: each arm stops on the first obstacle (which it
    // still hits) and at the grid's edge.
    static std::vector<engine::math::Vector2Int> Blast(const PlanGrid& grid, engine::math::Vector2Int tile,
                                                       int radius);
    // Seconds until each tile is hit by a bomb already lying (a bomb set off by another goes with it);
    // infinity where none reaches.
    static std::vector<float> Danger(const PlanGrid& grid);
};
