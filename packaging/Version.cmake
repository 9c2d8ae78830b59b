# SPDX-License-Identifier: MIT
# BRENLOC_VERSION: the product version of the program's version resource
# (PRODUCTVERSION 1, 0, 0, 1 reads 1.0.0.1), the one version the release
# list and the package give.
file(STRINGS ${PROJECT_SOURCE_DIR}/res/Brenloc.rc brenloc_product_version REGEX "^ *PRODUCTVERSION ")
string(REGEX MATCHALL "[0-9]+" brenloc_product_version "${brenloc_product_version}")
list(JOIN brenloc_product_version "." BRENLOC_VERSION)
if(NOT BRENLOC_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "res/Brenloc.rc: no PRODUCTVERSION of four numbers")
endif()
# The day that version was released, for the release list and the manual
# page; changelog.in gives the same day in the form Debian's change log wants.
set(BRENLOC_RELEASE_DATE 2026-12-22)
