#pragma once
// Frame-timing telemetry. This build reports to nobody; Init logs that the annotation started.

class PerformanceManager final {
public:
    void Init();
    bool Started() const { return _started; }

private:
    bool _started = false;
};
