// SPDX-License-Identifier: MIT
// The standard colour scheme of the classic window system, whatever the
// desktop's theme: the system palette, the drawn captions and the default
// dialog colours all take their colours from here.
#ifndef FRAMEWORK_CLASSICCOLOURS_H
#define FRAMEWORK_CLASSICCOLOURS_H

#include "AfxTypes.h"

namespace fw::classic {

inline constexpr COLORREF kFace = RGB(192, 192, 192);
inline constexpr COLORREF kHighlight3D = RGB(255, 255, 255);
inline constexpr COLORREF kLight3D = kFace;  // the face itself in the standard scheme
inline constexpr COLORREF kShadow3D = RGB(128, 128, 128);
inline constexpr COLORREF kDarkShadow3D = RGB(0, 0, 0);
inline constexpr COLORREF kWindow = RGB(255, 255, 255);
inline constexpr COLORREF kWindowText = RGB(0, 0, 0);
inline constexpr COLORREF kSelection = RGB(0, 0, 128);
inline constexpr COLORREF kSelectionText = RGB(255, 255, 255);
inline constexpr COLORREF kGrayText = RGB(128, 128, 128);
inline constexpr COLORREF kToolTip = RGB(255, 255, 225);
inline constexpr COLORREF kLink = RGB(0, 0, 255);
inline constexpr COLORREF kLinkVisited = RGB(128, 0, 128);
// Active and inactive captions, in solid colours.
inline constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
inline constexpr COLORREF kActiveCaptionText = RGB(255, 255, 255);
inline constexpr COLORREF kInactiveCaption = RGB(128, 128, 128);
inline constexpr COLORREF kInactiveCaptionText = RGB(192, 192, 192);

}  // namespace fw::classic

#endif
