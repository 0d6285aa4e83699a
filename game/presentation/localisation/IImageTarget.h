#pragma once
// What a per-language picture needs from the interface image it sits beside: a way to set the sprite.

#include <string>

class IImageTarget {
public:
    virtual ~IImageTarget() = default;
    virtual void SetSprite(std::string spriteName) = 0;
};
