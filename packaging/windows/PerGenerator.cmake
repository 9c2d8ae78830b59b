# SPDX-License-Identifier: MIT
# Read by cpack once for each generator: the installer has a name of its own.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_BRENLOC_INSTALLER_FILE_NAME}")
endif()
