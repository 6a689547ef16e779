# The posix thread model: std::mutex and std::thread exist (GoogleTest needs them);
# winpthread is linked statically like the C++ runtime.
set(CMAKE_C_COMPILER ${ZELTRA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZELTRA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZELTRA_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZELTRA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ZELTRA_OBJDUMP ${ZELTRA_MINGW_TRIPLE}-objdump)
# ctest runs the Windows test programs through this wrapper (Wine, our own prefix).
# (the tests run under Wine through scripts/wine-run; the top CMakeLists sets it as the emulator)
