#pragma once
// The dialogs' texts as C++ constants, from the one list the Win32 resources read too.
#include "frontends/common/about_text.inc"

namespace zantor::about {

inline constexpr char kCaption[] = ZANTOR_ABOUT_CAPTION;
inline constexpr char kProduct[] = ZANTOR_ABOUT_PRODUCT;
inline constexpr char kVersion[] = ZANTOR_ABOUT_VERSION;
inline constexpr char kBuildPlaceholder[] = ZANTOR_ABOUT_BUILD;
inline constexpr char kBuildDate[] = ZANTOR_ABOUT_BUILD_DATE;
// What the box shows in place of the placeholder.
inline constexpr char kBuildDateLine[] = ZANTOR_ABOUT_BUILD_LABEL ZANTOR_ABOUT_BUILD_DATE;
inline constexpr char kContact[] = ZANTOR_ABOUT_CONTACT;
inline constexpr char kOk[] = ZANTOR_DIALOG_OK;
inline constexpr char kLicenceCaption[] = ZANTOR_LICENCE_CAPTION;

}  // namespace zantor::about
