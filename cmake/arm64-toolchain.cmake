# Cross-building for 64-bit ARM (arm64) with Debian's cross compiler against the arm64 packages
# installed beside the native ones (multiarch): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/arm64-toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config reads the arm64 .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Tests run the ARM programs under user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# The Debian architecture the packages are made for.
set(HELLOPI_DEBIAN_ARCHITECTURE arm64)
