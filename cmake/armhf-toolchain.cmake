# Cross-building for 32-bit ARM (armhf): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armhf-toolchain.cmake
set(HELLOPI_CROSS_TRIPLET arm-linux-gnueabihf)
set(HELLOPI_CROSS_PROCESSOR arm)
set(HELLOPI_CROSS_EMULATOR qemu-arm)
set(HELLOPI_DEBIAN_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
