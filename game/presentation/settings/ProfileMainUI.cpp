/*
 * Fills the profile tab from the signed-in account and the player statistics each time the tab is
 * opened. It only reads from those services and subscribes to nothing, so a change made while the
 * tab is open needs another Refresh.
 */
#include "game/presentation/settings/ProfileMainUI.h"

#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/progress/PlayerAnalyticsManager.h"
#include "game/services/CloudServicesManager.h"

#include <cmath>

// Negative times count as zero and parts of a minute are dropped. 3599 seconds give 59 m; 5430
// give 90 minutes and 1 hour, shown as 1 h 30 m. Exactly 86400 still shows 24 h 0 m, and 90000
// shows 25 h.
std::string ProfileMainUI::PlayTimeFormat(float playTime) {
    const double total = std::max(static_cast<double>(playTime), 0.0);
    const auto minutes = static_cast<int64_t>(std::floor(total / 60.0));
    const auto hours = static_cast<int64_t>(std::floor(total / 3600.0));
    if (total < 3600.0) {
        return engine::text::Format("{0} <size=52>m</size>", {minutes});
    }
    if (total > 24.0 * 3600.0) {
        return engine::text::Format("{0} <size=52>h</size>", {hours});
    }
    return engine::text::Format("{0} <size=52>h</size> {1} <size=52>m</size>", {hours, minutes % 60});
}

void ProfileMainUI::SetOpenedInternal(bool value, bool instantly, bool callbacks) {
    MenuWindow::SetOpenedInternal(value, instantly, callbacks);
    if (value) {
        Refresh();
    }
}

void ProfileMainUI::Refresh() {
    CloudServicesManager* cloud = CloudServicesManager::I();
    AccountAuth* auth = cloud != nullptr ? cloud->Auth() : nullptr;
    // Signed out, the tab keeps what it last showed, the statistics included.
    if (auth == nullptr || !auth->SignedIn()) {
        return;
    }
    if (engine::ui::Text* name = usernameText.Get()) {
        std::string shown = auth->CurrentUser()->displayName;
        // The Apple name is used only when the account has no display name of its own.
        if (shown.empty() && auth->AppleLinked()) {
            shown = auth->AppleUsername();
        }
        name->text = shown;
    }
    const std::pair<engine::core::WeakRef<engine::core::GameObject>*, bool> icons[] = {
        {&googleIcon, auth->GoogleLinked()},
        {&appleIcon, auth->AppleLinked()},
        {&emailIcon, auth->EmailLinked()}};
    for (const auto& [icon, linked] : icons) {
        if (engine::core::GameObject* shown = icon->Get()) {
            shown->SetActive(linked);
        }
    }
    if (PlayerAnalyticsManager* stats = PlayerAnalyticsManager::I()) {
        if (engine::ui::Text* time = timeSpentText.Get()) {
            time->text = PlayTimeFormat(stats->PlayTime());
        }
        if (engine::ui::Text* tries = triesUsedText.Get()) {
            tries->text = std::to_string(stats->TriesUsed());
        }
    }
}
