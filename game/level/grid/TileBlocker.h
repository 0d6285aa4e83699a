#pragma once
// What the grid asks of a component that blocks its tile (the level's obstacles): the grid lists
// them per tile and must know which a bomb can clear.

class TileBlocker {
public:
    virtual ~TileBlocker() = default;

    virtual bool Destroyable() const = 0;
    // Blown up and on its way out: it still stands on its tile until it goes.
    virtual bool Breaking() const { return false; }
};
