/*
 * Hand-built SDL events go into a translator and the engine events it returns are checked, with no
 * window involved. Key events are looked up by scancode and give an empty result for a repeat or
 * an unmapped key. Pointer events come out in frame pixels, so the frame size and point scale are
 * set before the first of them is translated.
 */
#include "engine/input/SdlInputTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using engine::input::InputEvent;
using engine::input::KeyCode;
using engine::input::SdlInputTranslator;
using engine::math::Vector2;

namespace {

SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat;
    return event;
}

} // namespace

TEST(SdlInputTranslator, MapsKeysByPlaceAndDropsRepeats) {
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_W), KeyCode::W);
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_0), KeyCode::Alpha0);
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_9), KeyCode::Alpha9);
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_F12), KeyCode::F12);
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_LEFT), KeyCode::LeftArrow);
    // A key without an engine counterpart maps to None instead of failing.
    EXPECT_EQ(SdlInputTranslator::KeyFromScancode(SDL_SCANCODE_CAPSLOCK), KeyCode::None);

    SdlInputTranslator translator;
    auto down = translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, InputEvent::Type::KeyDown);
    EXPECT_EQ(down->key, KeyCode::Space);
    EXPECT_FALSE(translator.Translate(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1)));
    // A release is dropped too when its key maps to None.
    EXPECT_FALSE(translator.Translate(Key(SDL_KEYUP, SDL_SCANCODE_CAPSLOCK)));
}

TEST(SdlInputTranslator, PointersArriveInFramePixels) {
    SdlInputTranslator translator;
    translator.SetFrameSize(400, 200);
    translator.SetPointScale(2.0f, 2.0f);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    auto pressed = translator.Translate(click);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->type, InputEvent::Type::PointerDown);
    // Mouse positions are multiplied by the point scale: (10, 20) times 2 gives (20, 40).
    EXPECT_EQ(pressed->position, (Vector2{20, 40}));
    EXPECT_EQ(pressed->pointer, 0);

    click.button.which = SDL_TOUCH_MOUSEID; // SDL's copy of a touch
    EXPECT_FALSE(translator.Translate(click));

    SDL_Event finger{};
    finger.type = SDL_FINGERUP;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.fingerId = 7;
    auto lifted = translator.Translate(finger);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->type, InputEvent::Type::PointerUp);
    // Finger positions are fractions of the frame, so the point scale plays no part: 0.5 of 400 is
    // 200 and 0.25 of 200 is 50.
    EXPECT_EQ(lifted->position, (Vector2{200, 50}));
    // Pointer 0 belongs to the mouse, so a finger needs an id above it to be told apart.
    EXPECT_GT(lifted->pointer, 0);
}
