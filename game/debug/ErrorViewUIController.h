#pragma once
// The full text and stack trace of one console line, opened by clicking it.

#include <string>

class ErrorViewUIController final {
public:
    std::string errorMessageText;
    std::string stackTraceText;

    void Open(const std::string& text, const std::string& stackTrace) {
        errorMessageText = text;
        stackTraceText = stackTrace;
        _visible = true;
    }
    void Close() { _visible = false; }
    bool Visible() const { return _visible; }

    // Draws the view while it is open (inside a debug overlay panel).
    void Draw();

private:
    bool _visible = false;
};
