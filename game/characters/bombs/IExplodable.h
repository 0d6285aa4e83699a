#pragma once
// Anything a blast can reach: the pig, enemies, destroyable obstacles and other bombs. A bomb finds it
// among the components of the objects listed on a reached tile.

class IExplodable {
public:
    virtual ~IExplodable() = default;
    virtual void Explode() = 0;

protected:
    IExplodable() = default;
    IExplodable(const IExplodable&) = default;
    IExplodable& operator=(const IExplodable&) = default;
};
