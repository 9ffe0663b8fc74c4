# What `cmake --install` and `cpack` put where.
#
# Component "module": the module, its header, the CMake package and the
# pkg-config file; all a host needs. Component "tools": the sample host and
# the script driver, which no host needs.
#
# Hosts load the module by its unversioned name (dlopen("libcalctool.so")),
# so libcalctool.so is part of the module as installed, not a development
# link: beside it lie the versioned file and the soname link.
if(NOT TARGET calctool)
  return()
endif()

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(CALCTOOL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/calctool)
set(CALCTOOL_MODULE_FILE ${CMAKE_INSTALL_LIBDIR}/libcalctool.so)

# The header, as the interface target calctool::headers.
add_library(calctool_headers INTERFACE)
target_sources(calctool_headers INTERFACE
  FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}/include
  FILES ${PROJECT_SOURCE_DIR}/include/calctool/calctool.h)
set_target_properties(calctool_headers PROPERTIES EXPORT_NAME headers)

install(TARGETS calctool
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT module NAMELINK_COMPONENT module)
install(TARGETS calctool_headers EXPORT calctoolTargets
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT module)
install(EXPORT calctoolTargets NAMESPACE calctool::
  DESTINATION ${CALCTOOL_CMAKE_DIR} COMPONENT module)

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/calctoolConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/calctoolConfig.cmake
  INSTALL_DESTINATION ${CALCTOOL_CMAKE_DIR}
  PATH_VARS CALCTOOL_MODULE_FILE)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/calctoolConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/calctoolConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/calctoolConfigVersion.cmake
  DESTINATION ${CALCTOOL_CMAKE_DIR} COMPONENT module)

# calctool.pc names absolute paths, so it is written when installing, for the
# prefix of that install (`cmake --install --prefix DIR` included). Each
# prefix gets a scratch copy of its own: installs into two prefixes may run
# at the same time.
install(CODE "
  string(MD5 scratch \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(CALCTOOL_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(CALCTOOL_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(PROJECT_VERSION \"${PROJECT_VERSION}\")
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/calctool.pc.in\"
    \"${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/\${scratch}/calctool.pc\" @ONLY)
  file(INSTALL \"${CMAKE_CURRENT_BINARY_DIR}/pkgconfig/\${scratch}/calctool.pc\"
    DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\")
" COMPONENT module)

if(TARGET calctool-demo)
  install(TARGETS calctool-demo calctool-script
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
endif()

# --- cpack -G DEB: packages "calctool" (module) and "calctool-tools".
set(CPACK_PACKAGE_NAME calctool)
set(CPACK_PACKAGE_VENDOR "calctool")
set(CPACK_PACKAGE_CONTACT "calctool developers <calctool@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL module tools)
set(CPACK_COMPONENT_TOOLS_DEPENDS module)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_MODULE_PACKAGE_NAME calctool)
set(CPACK_DEBIAN_MODULE_PACKAGE_SECTION libs)
# The shlibs file a package of a shared library carries, for the rare
# program that links the module rather than loading it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_MODULE_DESCRIPTION
  "financial calculator module for stock-trading applications
libcalctool.so opens a calculator window with 36 pages (stock trading,
loans, deposits, insurance, funds, bonds, options, income tax and more)
inside a host application that loads it with dlopen. With its header, a
CMake package and a pkg-config file for host authors.")
set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME calctool-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION
  "sample host and script driver for the calctool module
calctool-demo loads the module as a trading application would and answers
its callbacks from sample market data; calctool-script runs text scripts
against the calculator window.")
include(CPack)
