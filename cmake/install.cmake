include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/vexa)
install(TARGETS vexa EXPORT vexa-targets INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/vexa TYPE INCLUDE)
install(EXPORT vexa-targets NAMESPACE vexa:: DESTINATION ${package_dir})
write_basic_package_version_file(vexa-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/vexa-config.cmake ${PROJECT_BINARY_DIR}/vexa-config-version.cmake DESTINATION ${package_dir})

# The pkg-config file finds the headers from its own place, so the installation can be moved.
file(RELATIVE_PATH pc_to_headers ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/vexa.pc.in vexa.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/vexa.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(PROJECT_IS_TOP_LEVEL AND MINGW)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(EXISTS "${path}")
            file(REAL_PATH ${path} path)
            install(FILES ${path} TYPE BIN)
        endif()
    endforeach()
endif()
if(PROJECT_IS_TOP_LEVEL)
    set(CPACK_GENERATOR ZIP)
    # The package goes into the build folder, wherever cpack is called from.
    set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
    include(CPack)
endif()
