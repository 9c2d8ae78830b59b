// SPDX-License-Identifier: MIT
// Resource and control ids of the pad designer, shared by its resource
// script and its window.
#ifndef BRENLOC_DESIGNER_DESIGNERIDS_H
#define BRENLOC_DESIGNER_DESIGNERIDS_H

#define IDD_DESIGNER       300
#define IDI_DESIGNER       128
#define IDS_DESIGNER_TITLE 301

#define IDC_TOPOLOGY    2001
#define IDC_ATTENUATION 2002
#define IDC_LEAST_LOSS  2003
#define IDC_ZIN         2004
#define IDC_ZOUT        2005
#define IDC_WAYS        2006
#define IDC_FREQUENCY   2007
#define IDC_BALANCED    2008
#define IDC_SERIES      2009
#define IDC_COMBINE     2010
#define IDC_TOLERANCE   2011
#define IDC_POWER       2012
#define IDC_RATING      2013
#define IDC_COUNT       2014
#define IDC_RESULTS     2015
#define IDC_STATUS      2016

#endif
