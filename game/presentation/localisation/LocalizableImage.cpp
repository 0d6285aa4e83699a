/*
 * Picks the sprite name for the table's current language and hands it to the image target on the
 * same object. OnEnable binds the component to the table of that moment, and UpdateImage reads the
 * language from that one until the next enable.
 */
#include "game/presentation/localisation/LocalizableImage.h"

#include "game/presentation/localisation/IContentSizeFitter.h"
#include "game/presentation/localisation/Localization.h"

void LocalizableImage::UpdateImage() {
    // The weak pointer is empty before the first enable and after the table is destroyed; the
    // picture then stays as it is.
    const std::shared_ptr<Localization> table = _localization.lock();
    if (!table) {
        return;
    }
    const auto picture = images.find(table->Language());
    IImageTarget* target = FindImage();
    if (picture == images.end() || target == nullptr) {
        return;
    }
    target->SetSprite(picture->second);
    if (auto* fitter = GetComponent<IContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
    }
}

void LocalizableImage::OnEnable() {
    FindImage();
    const std::shared_ptr<Localization> table = Localization::SharedInstance();
    _localization = table;
    UpdateImage();
    _languageChange = table->OnLanguageChange.Subscribe([this] { UpdateImage(); });
}

void LocalizableImage::OnDisable() {
    _languageChange.Disconnect();
}

IImageTarget* LocalizableImage::FindImage() {
    if (_image != nullptr && _imageComponent) {
        return _image;
    }
    _image = GetComponent<IImageTarget>();
    _imageComponent = dynamic_cast<engine::core::Component*>(_image);
    return _image;
}
