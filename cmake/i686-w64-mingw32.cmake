# SPDX-License-Identifier: MIT
# Cross-builds the 32-bit Windows program with Debian's MinGW-w64:
#     cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake
# Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

# Two thread models. posix (the default) has std::mutex and std::thread,
# which GoogleTest needs; its runtime reaches winpthreads even from the
# exception unwinder, and winpthreads imports GetTickCount64, which Windows
# XP lacks. win32 builds what ships: its runtime calls kernel32 directly.
set(BRENLOC_MINGW_THREADS posix CACHE STRING "MinGW-w64 thread model: posix (tests) or win32 (the shipped programs)")
set_property(CACHE BRENLOC_MINGW_THREADS PROPERTY STRINGS posix win32)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BRENLOC_MINGW_THREADS)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${BRENLOC_MINGW_THREADS})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${BRENLOC_MINGW_THREADS})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows XP SP3 and later: the headers declare nothing newer, and the
# image asks for no newer system than 5.1 (XP) in its PE header.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501")

# One self-contained executable: the C and C++ runtimes and the thread
# library linked in, so that it imports only the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--major-os-version,5,--minor-os-version,1,--major-subsystem-version,5,--minor-subsystem-version,1")

find_program(WINE_PROGRAM wine)
if(WINE_PROGRAM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_PROGRAM})
endif()
