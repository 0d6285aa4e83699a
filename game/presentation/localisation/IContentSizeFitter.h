#pragma once
// A layout element that sizes itself to its content; a new text or picture changes that content, so
// its width has to be worked out again.

class IContentSizeFitter {
public:
    virtual ~IContentSizeFitter() = default;
    virtual void SetLayoutHorizontal() = 0;
};
