# Cross-building for 64-bit ARM (arm64): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/arm64-toolchain.cmake
set(HELLOPI_CROSS_TRIPLET aarch64-linux-gnu)
set(HELLOPI_CROSS_PROCESSOR aarch64)
set(HELLOPI_CROSS_EMULATOR qemu-aarch64)
set(HELLOPI_DEBIAN_ARCHITECTURE arm64)
include(${CMAKE_CURRENT_LIST_DIR}/DebianCross.cmake)
