#include "game/core/LoaderText.h"

#include "engine/async/Routine.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localizable.h"

void LoaderText::Init() {
    if (!text) {
        text = GetComponent<engine::ui::Text>();
    }
    if (!localizable) {
        localizable = GetComponent<Localizable>();
    }
}

void LoaderText::StartAnimation() {
    _loaderCoroutine.Stop();
    RefreshText();
    _loaderCoroutine = StartRoutine(Dots());
}

void LoaderText::StopAnimation() {
    _loaderCoroutine.Stop();
    RefreshText();
}

// The localised label without dots; a label with no key keeps its own text.
void LoaderText::RefreshText() {
    if (localizable) {
        localizable->UpdateText();
    }
}

engine::async::Routine LoaderText::Dots() {
    if (!text) {
        co_return;
    }
    _initialText = text->text;
    int count = 0;
    while (true) {
        co_await engine::async::WaitForSecondsRealtime(DotSeconds);
        if (!text) {
            co_return;
        }
        if (count == 3) {
            text->text = _initialText;
            count = 0;
        } else {
            text->text += ".";
            ++count;
        }
    }
}
