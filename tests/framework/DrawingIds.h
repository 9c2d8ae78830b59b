// SPDX-License-Identifier: MIT
// Ids of the drawing tests' dialog.
#ifndef TESTS_FRAMEWORK_DRAWINGIDS_H
#define TESTS_FRAMEWORK_DRAWINGIDS_H

#define IDD_DRAWING       300
#define IDC_DRAWN_GALLERY 3001
#define IDC_DRAWN_SAMPLER 3002
#define IDC_PASTE         3003
#define IDC_SAVE          3004
#define IDC_COPY          3005
#define IDC_STATUS        3006

#endif
