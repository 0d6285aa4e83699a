/*
 * Carries sound names as data: the observers and AudioManager pick a field and hand it on to the
 * sound engine, so a cue can be changed without touching them. One config at a time is shared
 * through I(); AudioManager copies the config it is given and installs that copy. Describe pairs
 * each field with a text key for a visitor and must be kept in step with the field list.
 */
#pragma once
// Names every sound event and real-time parameter the game uses (resource "audio/AudioConfig", linked
// from the common configs) and the ellipse around the pig inside which sources are heard. What each
// event plays is the sound bank's business.

#include "engine/audio/AudioEventRef.h"
#include "engine/math/Vector2.h"

#include <string_view>

struct AudioConfig {
    using Event = engine::audio::AudioEventRef;
    using Rtpc = engine::audio::RtpcRef;

    // The common configs' audio config, set when the global manager starts; null before.
    static const AudioConfig* I();
    // Stores the pointer without copying, so the config must stay alive until it is replaced or
    // set to null, as AudioManager does when destroyed.
    static void SetInstance(const AudioConfig* config);

    // The two volume parameters take 0 to 100: AudioManager multiplies its 0..1 volumes by 100.
    Rtpc fxVolumeRtpc;
    Rtpc musicVolumeRtpc;
    // Also 0 to 100, rising as time runs out: TimerAudioObserver sends 75 when a quarter is left.
    Rtpc levelTimerProgressRtpc;
    Rtpc distanceRtpc;
    Rtpc leftRightDistanceRtpc;
    // World units: horizontal and vertical distance at which a source goes out of range.
    engine::math::Vector2 pigDistancesRadius{8.0f, 6.0f};

    Event pigBombPlant;
    Event pigDeath;
    Event pigKeyPickUp;
    // Start and stop answer the same movement event, which reports whether the pig is now moving.
    Event pigMoveStart;
    Event pigMoveStop;
    Event pigDamage;
    Event pigFootstep;
    Event dogFootstep;
    // Posted by the animation event named "PlayDogBark".
    Event dogSmell;
    Event dogDeath;
    Event farmerFootstep;
    // Posted when the farmer turns angry; catching the pig has its own cue, farmerCatch.
    Event farmerAttack;
    // Posted by the pig's observer, right after pigDeath, when the farmer was the cause.
    Event farmerCatch;
    Event farmerDamage;
    // Posted both when the farmer goes idle and right after farmerInRestroom.
    Event farmerRespawn;
    Event farmerSpawnDog;
    Event farmerInRestroom;
    Event farmerOutRestroom;
    Event bushDestroyed;
    Event bombCharge;
    Event bombExplode;
    Event keyFind;
    Event timeOver;
    Event timeAdd;
    Event win;
    Event winPh;
    Event winStar1;
    Event winStar2;
    Event winStar3;
    Event pigRevive;
    // Common click for a button pair whose own override isn't valid.
    Event uiClick;
    // Default window cues, used when a window has no valid override and isn't set to ignore the
    // event.
    Event uiClose;
    Event uiOpen;
    Event uiPlay;
    Event uiBox;
    Event uiBoxLocked;
    Event uiShopBuy;
    Event uiShopError;
    Event uiShopOpen;
    // Info toasts get uiPopupTrue, the other types uiPopupFalse.
    Event uiPopupTrue;
    Event uiPopupFalse;
    Event uiArrowRight;
    Event uiArrowLeft;
    Event uiLvlEasy;
    Event uiLvlHard;
    Event uiEffectsSlider;
    Event uiMusicSlider;
    // AudioManager posts uiPause when the time scale goes to 0 and uiUnpause when it changes to
    // anything else.
    Event uiPause;
    Event uiUnpause;
    // Defaults for toggles without a valid override of their own.
    Event uiSwitchOn;
    Event uiSwitchOff;
    Event uiPaper;
    Event uiLock;
    Event uiTree;
    Event uiBush1;
    Event uiBush2;
    Event uiBush3;
    // Posted when the menu's observer starts and when it is destroyed.
    Event startMainMenu;
    Event stopMainMenu;
    Event startLvlVillage;
    Event startLvlVillageHard;
    Event startLvlFarm;
    Event startLvlFarmHard;
    // Cues for world 0 and, below, world 1 when the menu shows them.
    Event menuLvlFarm;
    Event menuLvlVillage;
    Event lvlRetry;

    // The visitor gets each key with the field itself, not a copy, so it can write values as well
    // as read them. A field added above without a line here is never visited. The keys are plain
    // text, so renaming a field doesn't change its key.
    template <class V> void Describe(V& v) {
        v("fxVolumeRtpc", fxVolumeRtpc.name);
        v("musicVolumeRtpc", musicVolumeRtpc.name);
        v("levelTimerProgressRtpc", levelTimerProgressRtpc.name);
        v("distanceRtpc", distanceRtpc.name);
        v("leftRightDistanceRtpc", leftRightDistanceRtpc.name);
        // The vector goes in whole; the other entries pass just the name inside the reference.
        v("pigDistancesRadius", pigDistancesRadius);
        v("pigBombPlant", pigBombPlant.name);
        v("pigDeath", pigDeath.name);
        v("pigKeyPickUp", pigKeyPickUp.name);
        v("pigMoveStart", pigMoveStart.name);
        v("pigMoveStop", pigMoveStop.name);
        v("pigDamage", pigDamage.name);
        v("pigFootstep", pigFootstep.name);
        v("dogFootstep", dogFootstep.name);
        v("dogSmell", dogSmell.name);
        v("dogDeath", dogDeath.name);
        v("farmerFootstep", farmerFootstep.name);
        v("farmerAttack", farmerAttack.name);
        v("farmerCatch", farmerCatch.name);
        v("farmerDamage", farmerDamage.name);
        v("farmerRespawn", farmerRespawn.name);
        v("farmerSpawnDog", farmerSpawnDog.name);
        v("farmerInRestroom", farmerInRestroom.name);
        v("farmerOutRestroom", farmerOutRestroom.name);
        v("bushDestroyed", bushDestroyed.name);
        v("bombCharge", bombCharge.name);
        v("bombExplode", bombExplode.name);
        v("keyFind", keyFind.name);
        v("timeOver", timeOver.name);
        v("timeAdd", timeAdd.name);
        v("win", win.name);
        v("winPh", winPh.name);
        v("winStar1", winStar1.name);
        v("winStar2", winStar2.name);
        v("winStar3", winStar3.name);
        v("pigRevive", pigRevive.name);
        v("uiClick", uiClick.name);
        v("uiClose", uiClose.name);
        v("uiOpen", uiOpen.name);
        v("uiPlay", uiPlay.name);
        v("uiBox", uiBox.name);
        v("uiBoxLocked", uiBoxLocked.name);
        v("uiShopBuy", uiShopBuy.name);
        v("uiShopError", uiShopError.name);
        v("uiShopOpen", uiShopOpen.name);
        v("uiPopupTrue", uiPopupTrue.name);
        v("uiPopupFalse", uiPopupFalse.name);
        v("uiArrowRight", uiArrowRight.name);
        v("uiArrowLeft", uiArrowLeft.name);
        v("uiLvlEasy", uiLvlEasy.name);
        v("uiLvlHard", uiLvlHard.name);
        v("uiEffectsSlider", uiEffectsSlider.name);
        v("uiMusicSlider", uiMusicSlider.name);
        v("uiPause", uiPause.name);
        v("uiUnpause", uiUnpause.name);
        v("uiSwitchOn", uiSwitchOn.name);
        v("uiSwitchOff", uiSwitchOff.name);
        v("uiPaper", uiPaper.name);
        v("uiLock", uiLock.name);
        v("uiTree", uiTree.name);
        v("uiBush1", uiBush1.name);
        v("uiBush2", uiBush2.name);
        v("uiBush3", uiBush3.name);
        v("startMainMenu", startMainMenu.name);
        v("stopMainMenu", stopMainMenu.name);
        v("startLvlVillage", startLvlVillage.name);
        v("startLvlVillageHard", startLvlVillageHard.name);
        v("startLvlFarm", startLvlFarm.name);
        v("startLvlFarmHard", startLvlFarmHard.name);
        v("menuLvlFarm", menuLvlFarm.name);
        v("menuLvlVillage", menuLvlVillage.name);
        v("lvlRetry", lvlRetry.name);
    }
};
