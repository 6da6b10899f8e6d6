# What a cross-build for one of Debian's architectures needs, with Debian's cross compiler
# against that architecture's packages installed beside the native ones (multiarch; no sysroot).
# A toolchain file sets HELLOPI_CROSS_TRIPLET (the compiler's prefix and the library folder),
# HELLOPI_CROSS_PROCESSOR, HELLOPI_CROSS_EMULATOR (the user-mode qemu the tests run the programs
# under) and HELLOPI_DEBIAN_ARCHITECTURE (what the packages are made for), then includes this.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HELLOPI_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${HELLOPI_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HELLOPI_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${HELLOPI_CROSS_TRIPLET})
# pkg-config reads that architecture's .pc files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${HELLOPI_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HELLOPI_CROSS_EMULATOR})
