// SPDX-License-Identifier: MIT
// Resource ids of the framework gallery, shared by its resource script and code.
#ifndef TESTS_GALLERY_GALLERYIDS_H
#define TESTS_GALLERY_GALLERYIDS_H

#define IDD_GALLERY 200

#define IDC_GALLERY_SERIES   1001
#define IDC_GALLERY_PI       1002
#define IDC_GALLERY_TEE      1003
#define IDC_GALLERY_BRIDGED  1004
#define IDC_GALLERY_BALANCED 1005
#define IDC_GALLERY_RESULTS  1006
#define IDC_GALLERY_TABS     1007
#define IDC_GALLERY_PAGE     1008
#define IDC_GALLERY_PICTURE  1009
#define IDC_GALLERY_STATE    1010

#endif
