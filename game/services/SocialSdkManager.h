#pragma once
// The social / attribution SDK is only started; this build has none, so starting it is a no-op.

class SocialSdkManager final {
public:
    void Init() { _started = true; }
    bool Started() const { return _started; }

private:
    bool _started = false;
};
