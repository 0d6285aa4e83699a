/*
 * Binds the settings controls to the audio, notification, localisation and preference services,
 * and opens the sub-windows reached from this screen. Init fills the controls from current values
 * and subscribes the handlers that write player input back, while volume and language changes made
 * elsewhere return through their own events. The subscriptions share one connection list, which
 * Init empties and fills again. A sub-window's Opened and Closed events drive SetCommonUIActive,
 * which puts the controls behind it away or brings them back. Going from closed to open re-reads
 * the volumes and the banana-skin switch.
 */
#include "game/presentation/settings/SettingsUIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/ExternalPages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/characters/pig/PigAnimator.h"
#include "game/core/GlobalManager.h"
#include "game/core/SceneManager.h"
#include "game/presentation/common/Tab.h"
#include "game/presentation/common/TabContainer.h"
#include "game/presentation/localisation/LanguageId.h"
#include "game/presentation/localisation/Localizable.h"
#include "game/presentation/localisation/Localization.h"
#include "game/presentation/settings/DevelopersUIController.h"
#include "game/presentation/settings/LinksConfig.h"
#include "game/presentation/settings/PrivacyPolicyUI.h"
#include "game/presentation/settings/ProfileUI.h"
#include "game/presentation/settings/RedirectionWarningUI.h"
#include "game/progress/SaveManager.h"
#include "game/services/NotificationManager.h"

using engine::platform::ExternalPages;
using engine::platform::PlatformKind;

namespace {

// Null while there is no save manager, so callers test the result and either use a default or skip
// the write.
Preferences* Prefs() {
    SaveManager* save = SaveManager::I();
    return save != nullptr ? &save->GetPreferences() : nullptr;
}

} // namespace

// Reads the live language on each call, which lets the language-change handler reuse it to refresh
// the label. A language outside the cases leaves the label blank.
std::string SettingsUIManager::GetTextAbbreviation() {
    switch (Localization::Instance().Language()) {
    case LanguageId::Chinese:
        return "ZH";
    case LanguageId::English:
        return "ENG";
    case LanguageId::French:
        return "FRA";
    case LanguageId::German:
        return "DEU";
    case LanguageId::Italian:
        return "ITA";
    case LanguageId::Russian:
        return "RUS";
    case LanguageId::Spanish:
        return "ESP";
    case LanguageId::Ukrainian:
        return "UKR";
    default:
        return "";
    }
}

void SettingsUIManager::Init() {
    Init(false);
}

// The argument is ignored, so even Init(true) leaves the screen closed.
void SettingsUIManager::Init(bool /*startOpenedValue*/) {
    // Old handlers go first, so a repeated Init does not stack them; otherwise one click would run
    // its handler twice.
    _connections.DisconnectAll();
    MenuWindow::Init(false);
    InitCommonUI();
    if (engine::ui::Button* close = closeSettingsButton.Get()) {
        _connections += close->onClick.Subscribe([this] { Close(); });
    }

    AudioManager* audio = AudioManager::I();
    if (engine::ui::Slider* slider = musicVolumeSlider.Get()) {
        // Set without notifying, so showing the current volume does not count as player input.
        // With no audio manager the slider rests at 0.
        slider->SetValueWithoutNotify(audio != nullptr ? audio->MusicVolume() : 0.0f);
        _connections += slider->onValueChanged.Subscribe([](float value) {
            // The manager is looked up again at each change instead of capturing the pointer from
            // Init, which might not outlive this handler.
            if (AudioManager* shown = AudioManager::I()) {
                shown->SetMusicVolume(value);
            }
        });
    }
    if (engine::ui::Slider* slider = effectsVolumeSlider.Get()) {
        slider->SetValueWithoutNotify(audio != nullptr ? audio->EffectsVolume() : 0.0f);
        _connections += slider->onValueChanged.Subscribe([](float value) {
            if (AudioManager* shown = AudioManager::I()) {
                shown->SetEffectsVolume(value);
            }
        });
    }
    if (audio != nullptr) {
        // Another screen (the debug panel) may move the volumes too.
        _connections += audio->MusicVolumeChanged.Subscribe([this](float value) {
            if (musicVolumeSlider) {
                // Not notifying breaks a loop: moving the slider sets the volume, the manager
                // reports the change, and a notifying setter here would send the value straight
                // back.
                musicVolumeSlider->SetValueWithoutNotify(value);
            }
        });
        _connections += audio->EffectsVolumeChanged.Subscribe([this](float value) {
            if (effectsVolumeSlider) {
                effectsVolumeSlider->SetValueWithoutNotify(value);
            }
        });
    }

    if (engine::ui::Toggle* toggle = notificationsToggle.Get()) {
        const NotificationManager* notifications = NotificationManager::I();
        const Preferences* prefs = Prefs();
        // The manager's state wins, then the saved preference; with neither, the switch shows on.
        toggle->SetIsOnWithoutNotify(notifications != nullptr
                                         ? notifications->NotificationsEnabled()
                                         : prefs == nullptr || prefs->notificationsEnabled);
        // The manager also takes back or allows the scheduled notifications, not just the preference.
        _connections += toggle->onValueChanged.Subscribe([](bool value) {
            // Follows the same order as the initial value: without a manager the choice still
            // reaches the preferences.
            if (NotificationManager* manager = NotificationManager::I()) {
                manager->SetNotificationsEnabled(value);
            } else if (Preferences* stored = Prefs()) {
                stored->SetNotificationsEnabled(value);
            }
        });
    }

    if (engine::ui::Text* text = languageAbbreviationText.Get()) {
        text->text = GetTextAbbreviation();
    }
    // The mark above is computed once, so this subscription keeps it in step with later language
    // changes.
    _connections += Localization::Instance().OnLanguageChange.Subscribe([this] {
        if (languageAbbreviationText) {
            languageAbbreviationText->text = GetTextAbbreviation();
        }
    });

    if (MenuWindow* menu = languageMenu.Get()) {
        menu->Init(false);
    }
    if (engine::ui::Button* button = openLanguageButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (languageMenu) {
                languageMenu->Open();
            }
        });
    }
    if (engine::ui::Button* button = closeLanguageButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (languageMenu) {
                languageMenu->Close();
            }
        });
    }
    for (const ButtonStringPair& entry : languages) {
        if (engine::ui::Button* button = entry.button.Get()) {
            // The name is copied into the handler, so a click does not depend on the `languages`
            // vector staying unchanged after Init.
            _connections += button->onClick.Subscribe([this, name = entry.str] { ChooseLanguage(name); });
        }
    }

    if (ProfileUI* profile = profileUI.Get()) {
        profile->Init(false);
    }
    if (engine::ui::Button* button = profileButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (profileUI) {
                profileUI->Open();
            }
        });
    }
    if (engine::ui::Button* button = playTutorialButton.Get()) {
        _connections += button->onClick.Subscribe([] {
            GlobalManager* global = GlobalManager::Instance();
            if (global != nullptr && global->SceneManager() != nullptr) {
                global->SceneManager()->ToTutorial();
            }
        });
    }
    if (engine::ui::Button* button = rateUsButton.Get()) {
        // Where no store can be reached the button would do nothing, so it is not offered.
        button->GetGameObject().SetActive(CanRate());
        // Passing false takes the route through the warning window instead of opening the store
        // page at once.
        _connections += button->onClick.Subscribe([this] { Rate(false); });
    }
    for (MenuWindow* window :
         {static_cast<MenuWindow*>(marketRedirectionWarning.Get()),
          static_cast<MenuWindow*>(developersUI.Get()), static_cast<MenuWindow*>(privacyPolicyUI.Get())}) {
        if (window != nullptr) {
            window->Init(false);
        }
    }
    if (engine::ui::Button* button = developersButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (developersUI) {
                developersUI->Open();
            }
        });
    }
    if (engine::ui::Button* button = privacyPolicyButton.Get()) {
        _connections += button->onClick.Subscribe([this] {
            if (privacyPolicyUI) {
                privacyPolicyUI->Open();
            }
        });
    }
    // Subscribed only after the sub-windows have had their Init, so nothing they raise while being
    // set up reaches HideCommonUI or ShowCommonUI.
    for (MenuWindow* window :
         {languageMenu.Get(), static_cast<MenuWindow*>(profileUI.Get()),
          static_cast<MenuWindow*>(marketRedirectionWarning.Get()),
          static_cast<MenuWindow*>(developersUI.Get()), static_cast<MenuWindow*>(privacyPolicyUI.Get())}) {
        if (window != nullptr) {
            _connections += window->Opened.Subscribe([this] { HideCommonUI(); });
            _connections += window->Closed.Subscribe([this] { ShowCommonUI(); });
        }
    }
    // No starting value is set here; SetOpenedInternal loads it each time the screen goes from
    // closed to open.
    if (engine::ui::Toggle* toggle = bananaSkinToggle.Get()) {
        _connections += toggle->onValueChanged.Subscribe([this](bool value) { BananaSkinChanged(value); });
    }
}

void SettingsUIManager::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    // Taken before the base call, which may change the answer. The refresh below is meant for the
    // step from closed to open, so closing, or opening a screen that is already open, returns
    // early.
    const bool wasOpened = IsOpened();
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (!value || wasOpened) {
        return;
    }
    if (engine::core::GameObject* plate = bananaSkinPlate.Get()) {
        plate->SetActive(true);
    }
    if (engine::ui::Toggle* toggle = bananaSkinToggle.Get()) {
        const Preferences* prefs = Prefs();
        // Without preferences the switch shows off, unlike the notifications switch, which then
        // defaults to on.
        toggle->SetIsOn(prefs != nullptr && prefs->bananaSkinEnabled);
    }
    // The volumes are read again for this opening, without notifying, so the refresh is not
    // written back as a player's change.
    if (AudioManager* audio = AudioManager::I()) {
        if (musicVolumeSlider) {
            musicVolumeSlider->SetValueWithoutNotify(audio->MusicVolume());
        }
        if (effectsVolumeSlider) {
            effectsVolumeSlider->SetValueWithoutNotify(audio->EffectsVolume());
        }
    }
}

// The common controls start open, on the first tab, to match sub-windows that start closed.
void SettingsUIManager::InitCommonUI() {
    for (const auto& window : hideableElements) {
        if (window) {
            window->Init(true);
        }
    }
    if (tabContainer) {
        tabContainer->Init(0);
    }
}

// Works on the hideable elements and on the content of the selected tab alone. Other tabs'
// contents are left as they are, so bringing the controls back does not open a tab the player had
// not chosen.
void SettingsUIManager::SetCommonUIActive(bool value, bool instantly) {
    for (const auto& window : hideableElements) {
        if (!window) {
            continue;
        }
        if (instantly) {
            window->SetOpenedInstantly(value);
        } else {
            window->SetOpened(value, false);
        }
    }
    if (TabContainer* tabs = tabContainer.Get()) {
        const int index = tabs->SelectedTabIndex();
        // An index outside the list is skipped: with two tabs, 0 and 1 pass while -1 and 2 do not.
        // The sign is tested before the cast, because -1 would become a huge unsigned number.
        if (index >= 0 && static_cast<size_t>(index) < tabs->tabs.size() &&
            tabs->tabs[static_cast<size_t>(index)]) {
            if (MenuWindow* content = tabs->tabs[static_cast<size_t>(index)]->content.Get()) {
                if (instantly) {
                    content->SetOpenedInstantly(value);
                } else {
                    content->SetOpened(value);
                }
            }
        }
    }
}

void SettingsUIManager::OpenOnLanguageMenu() {
    // The controls are put away and the language menu opened before the screen itself, both
    // instantly, so the player does not see the ordinary settings page first.
    SetCommonUIActive(false, true);
    if (languageMenu) {
        languageMenu->OpenInstantly();
    }
    Open();
}

void SettingsUIManager::ChooseLanguage(const std::string& name) {
    const std::optional<LanguageId> language = ParseLanguageName(name);
    // An unknown name is logged and changes nothing: language, preference and menu all stay as
    // they were.
    if (!language) {
        engine::core::Log::Error("The language menu names no language: \"" + name + "\".");
        return;
    }
    // The language is applied first, then stored if there are preferences. The menu closes last,
    // and the Closed subscription made in Init brings the common controls back.
    Localization::Instance().SetLanguage(*language);
    if (Preferences* prefs = Prefs()) {
        prefs->SetLanguage(*language);
    }
    if (languageMenu) {
        languageMenu->Close();
    }
}

// Picks the store in the same order as Rate: a matching installer selects the Play page whatever
// the platform, and otherwise only iOS has a store. Keep the two in step, or the button's
// visibility will no longer match where Rate leads.
bool SettingsUIManager::CanRate() {
    const ExternalPages& pages = ExternalPages::Current();
    const LinksConfig& links = LinksConfig::I();
    const std::string& installer = pages.InstallerPackageName();
    if (installer == links.googlePackage || installer == links.ownPackageName) {
        return ExternalPages::Allowed(links.playStorePage);
    }
    return pages.Platform() == PlatformKind::IOS && ExternalPages::Allowed(links.appStorePage);
}

// With `quick` the page opens directly, but only for the Play installers; on iOS a quick call with
// another installer returns without doing anything. Without `quick` the player goes through the
// warning window, which receives the address.
void SettingsUIManager::Rate(bool quick) {
    ExternalPages& pages = ExternalPages::Current();
    const LinksConfig& links = LinksConfig::I();
    const std::string& installer = pages.InstallerPackageName();
    std::string store;
    std::string url;
    if (installer == links.googlePackage || installer == links.ownPackageName) {
        store = "Google Play";
        url = links.playStorePage;
    } else if (pages.Platform() != PlatformKind::IOS || quick) {
        return;
    } else {
        store = "App Store";
        url = links.appStorePage;
    }
    if (url.empty()) {
        // Not in that store yet (a build before its first release there): nowhere to send the player.
        return;
    }
    if (quick) {
        pages.Open(url);
        return;
    }
    if (RedirectionWarningUI* warning = marketRedirectionWarning.Get()) {
        // The address and the store name are filled in before opening, so the window appears with
        // this call's destination and not an earlier one.
        warning->SetURL(url);
        if (Localizable* text = marketLocalizable.Get()) {
            text->UpdateParams({store});
        }
        warning->Open();
    }
}

void SettingsUIManager::BananaSkinChanged(bool value) {
    // Stored before the pigs are initialised again, so that an Init reading the preference meets
    // the new value.
    if (Preferences* prefs = Prefs()) {
        prefs->SetBananaSkinEnabled(value);
    }
    for (PigAnimator* pig : engine::core::Engine::Current().FindObjectsOfType<PigAnimator>()) {
        engine::anim::Animator* animator = pig->GetAnimator();
        // Init needs a look direction, so the animator's current one is handed back to keep the
        // pig facing the same way: speedX -1 and speedY 0 give (-1, 0). A pig without an animator
        // gets the default vector.
        const engine::math::Vector2 look =
            animator != nullptr
                ? engine::math::Vector2{animator->GetFloat("speedX"), animator->GetFloat("speedY")}
                : engine::math::Vector2{};
        pig->Init(look);
    }
}
