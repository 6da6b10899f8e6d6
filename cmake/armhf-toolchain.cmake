# Cross-building for 32-bit ARM (armhf) with Debian's cross compiler against the armhf packages
# installed beside the native ones (multiarch): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
# pkg-config reads the armhf .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
# Tests run the ARM programs under user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm)
# The Debian architecture the packages are made for.
set(HELLOPI_DEBIAN_ARCHITECTURE armhf)
