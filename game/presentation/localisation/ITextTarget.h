#pragma once
// What a localised text needs from the interface text it sits beside: a way to set the shown text.
// The interface's text component implements it (directly or through a thin adapter).

#include <string>

class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetText(std::string text) = 0;
};
