#pragma once
// The settings screen, in the menu and in every level's pause menu: music and effects volumes, the
// notifications switch, the language menu, the banana-skin switch, and the way to the profile, the
// tutorial, the store rating, the developers' page and the privacy policy. While one of its
// sub-windows is open its own controls step aside.

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/common/MenuWindow.h"
#include "game/presentation/settings/ButtonStringPair.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine::ui
class DevelopersUIController;
class Localizable;
class PrivacyPolicyUI;
class ProfileUI;
class RedirectionWarningUI;
class TabContainer;

class SettingsUIManager final : public MenuWindow {
public:
    template <class T> using Ref = engine::core::WeakRef<T>;

    Ref<engine::ui::Image> background;
    Ref<engine::ui::Button> closeSettingsButton;
    std::vector<Ref<MenuWindow>> hideableElements;
    Ref<TabContainer> tabContainer;
    Ref<engine::ui::Slider> musicVolumeSlider;
    Ref<engine::ui::Slider> effectsVolumeSlider;
    Ref<engine::ui::Toggle> notificationsToggle;
    Ref<engine::ui::Button> openLanguageButton;
    Ref<engine::ui::Text> languageAbbreviationText;
    Ref<engine::ui::Button> profileButton;
    Ref<engine::ui::Button> playTutorialButton;
    Ref<engine::ui::Button> rateUsButton;
    Ref<engine::ui::Button> developersButton;
    Ref<engine::ui::Button> privacyPolicyButton;
    Ref<engine::core::GameObject> bananaSkinPlate;
    Ref<engine::ui::Toggle> bananaSkinToggle;
    Ref<MenuWindow> languageMenu;
    Ref<engine::ui::Button> closeLanguageButton;
    std::vector<ButtonStringPair> languages;
    Ref<ProfileUI> profileUI;
    Ref<DevelopersUIController> developersUI;
    Ref<PrivacyPolicyUI> privacyPolicyUI;
    Ref<RedirectionWarningUI> marketRedirectionWarning;
    Ref<Localizable> marketLocalizable;

    // Once per scene, by the scene's manager; the screen starts closed.
    void Init();
    void Init(bool startOpenedValue) override;

    // The current language's three-letter mark ("FRA"); empty for a language the game has no mark for.
    static std::string GetTextAbbreviation();
    void Rate(bool quick = false);
    void BananaSkinChanged(bool value);
    void InitCommonUI();
    void SetCommonUIActive(bool value, bool instantly = false);
    void ShowCommonUI() { SetCommonUIActive(true); }
    void HideCommonUI() { SetCommonUIActive(false); }
    // For another scene's windows (the tutorial world's language button): the screen opens straight
    // on its language menu; closing the language menu is the caller's cue to come back.
    void OpenOnLanguageMenu();
    // Whether Rate(false) would lead anywhere here (a store installed the game, or iOS).
    static bool CanRate();

protected:
    void SetOpenedInternal(bool value, bool instantly, bool callbacks) override;

private:
    void ChooseLanguage(const std::string& name);

    engine::core::ConnectionList _connections;
};
