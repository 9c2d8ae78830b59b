// SPDX-License-Identifier: MIT
// Resource and control ids of the pad designer, shared by its resource
// script and its window.
#ifndef BRENLOC_DESIGNER_DESIGNERIDS_H
#define BRENLOC_DESIGNER_DESIGNERIDS_H

#define IDD_DESIGNER       300
#define IDI_DESIGNER       128
#define IDS_DESIGNER_TITLE 301

#define IDC_TOPOLOGY     2001
#define IDC_ATTENUATION  2002
#define IDC_LEAST_LOSS   2003
#define IDC_ZIN          2004
#define IDC_ZOUT         2005
#define IDC_WAYS         2006
#define IDC_FREQUENCY    2007
#define IDC_BALANCED     2008
#define IDC_SERIES       2009
#define IDC_COMBINE      2010
#define IDC_TOLERANCE    2011
#define IDC_POWER        2012
#define IDC_RATING       2013
#define IDC_COUNT        2014
#define IDC_RESULTS      2015
#define IDC_STATUS       2016
#define IDC_PARASITICS   2017
#define IDC_LC           2018
#define IDC_SWEEP_START  2019
#define IDC_SWEEP_STOP   2020
#define IDC_SWEEP_POINTS 2021
#define IDC_LOG          2022
#define IDC_VIEWS        2023
#define IDC_PICTURE      2024
#define IDC_MARKER_LABEL 2025
#define IDC_MARKER       2026
#define IDC_PIN          2027
#define IDC_MARKER_TEXT  2028
#define IDC_STEPS_LABEL  2029
#define IDC_STEPS        2030
#define IDC_STATES       2031
#define IDC_SUMMARY      2032
#define IDC_SAVE         2033
#define IDC_COPY         2034

#endif
