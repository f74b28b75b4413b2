#pragma once
// The dialogs' layout as C++ constants, from the one list the Win32 resources read too.
#include "frontends/common/about_layout.inc"

namespace zantor::about {

// A rectangle in dialog units.
struct DialogRect {
    int x;
    int y;
    int width;
    int height;
};

inline constexpr int kFontPoints = ZANTOR_DIALOG_FONT_SIZE;
inline constexpr char kFontFamily[] = ZANTOR_DIALOG_FONT;

inline constexpr DialogRect kAboutBox{ZANTOR_ABOUT_BOX};
inline constexpr DialogRect kAboutIcon{ZANTOR_ABOUT_ICON_AT};
inline constexpr DialogRect kAboutProduct{ZANTOR_ABOUT_PRODUCT_AT};
inline constexpr DialogRect kAboutContact{ZANTOR_ABOUT_CONTACT_AT};
inline constexpr DialogRect kAboutOk{ZANTOR_ABOUT_OK_AT};
inline constexpr DialogRect kAboutVersion{ZANTOR_ABOUT_VERSION_AT};
inline constexpr DialogRect kAboutBuild{ZANTOR_ABOUT_BUILD_AT};

inline constexpr DialogRect kLicenceBox{ZANTOR_LICENCE_BOX};
inline constexpr DialogRect kLicenceOk{ZANTOR_LICENCE_OK_AT};
inline constexpr DialogRect kLicenceText{ZANTOR_LICENCE_TEXT_AT};

}  // namespace zantor::about
