#pragma once
// Shows the picture of the current language on the image beside it, following language changes
// while the object is active. A language without a picture keeps the one shown before.

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/WeakRef.h"
#include "game/presentation/localisation/IImageTarget.h"
#include "game/presentation/localisation/LanguageId.h"

#include <map>
#include <memory>
#include <string>

class Localization;

class LocalizableImage final : public engine::core::Component {
public:
    // Sprite names by language, filled by the authors.
    std::map<LanguageId, std::string> images;

    void UpdateImage();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IImageTarget* FindImage();

    engine::core::WeakRef<engine::core::Component> _imageComponent;
    IImageTarget* _image = nullptr;
    std::weak_ptr<Localization> _localization;
    engine::core::ScopedConnection _languageChange;
};
