// SPDX-License-Identifier: MIT
// The class library the program is written against: application object,
// windows and modal dialogs built from resource templates, message maps,
// system menu, painting and 8-bit text. No toolkit type appears here.
#ifndef FRAMEWORK_FRAMEWORK_H
#define FRAMEWORK_FRAMEWORK_H

#include "WinConstants.h"
#include "AfxTypes.h"
#include "AfxString.h"
#include "MessageMap.h"
#include "Wnd.h"
#include "Drawing.h"
#include "CommonDialogs.h"
#include "Dialog.h"
#include "Controls.h"
#include "WinApp.h"

#endif
