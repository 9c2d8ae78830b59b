// SPDX-License-Identifier: MIT
// The application object of the Pi-pad calculator: sets the dialog colours
// and runs the calculator window as the program's only loop.
#ifndef BRENLOC_APP_BRENLOC_H
#define BRENLOC_APP_BRENLOC_H

#include "Framework.h"

class CBrenlocApp : public CWinApp {
public:
    CBrenlocApp();

    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

#endif
