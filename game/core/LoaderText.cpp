/*
 * Keeps at most one dots routine running: starting and stopping both end the current one and
 * restore the plain label first.
 */
#include "game/core/LoaderText.h"

#include "engine/async/Routine.h"
#include "engine/async/WaitForSecondsRealtime.h"
#include "engine/ui/Text.h"
#include "game/presentation/localisation/Localizable.h"

void LoaderText::Init() {
    // References set beforehand are kept; only empty ones are looked up.
    if (!text) {
        text = GetComponent<engine::ui::Text>();
    }
    if (!localizable) {
        localizable = GetComponent<Localizable>();
    }
}

void LoaderText::StartAnimation() {
    _loaderCoroutine.Stop();
    // Must come before Dots, which copies the current text as its base; dots left from the last
    // run would otherwise become part of the label.
    RefreshText();
    _loaderCoroutine = StartRoutine(Dots());
}

void LoaderText::StopAnimation() {
    _loaderCoroutine.Stop();
    RefreshText();
}

// The label without dots: the localised text, or for a label with no key the text the dots began on.
void LoaderText::RefreshText() {
    if (localizable) {
        localizable->UpdateText();
    } else if (text && _dotsShown) {
        text->text = _initialText;
    }
    _dotsShown = false;
}

engine::async::Routine LoaderText::Dots() {
    if (!text) {
        co_return;
    }
    _initialText = text->text;
    _dotsShown = true;
    int count = 0;
    while (true) {
        co_await engine::async::WaitForSecondsRealtime(DotSeconds);
        // The text may have been destroyed during the wait.
        if (!text) {
            co_return;
        }
        // The fourth tick clears the three dots, so a full cycle takes four waits, or two seconds.
        if (count == 3) {
            text->text = _initialText;
            count = 0;
        } else {
            text->text += ".";
            ++count;
        }
    }
}
