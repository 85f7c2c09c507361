# Debian's hardening in an optimised native build, the one that is installed
# and packaged: dpkg-buildflags with every hardening feature (fortified
# functions, stack protector, full RELRO with immediate binding, format
# checks). Its -O2 and -g are left to the build type: the optimisation stays
# CMake's Release one, which the transcripts and the bench are measured with,
# and nothing installed carries debug information. Without dpkg-buildflags
# (Debian's dpkg-dev) the build is not hardened and cpack refuses to package
# it (packaging/package_check.cmake).
set(HARDENED OFF)
if(NOT EMSCRIPTEN AND CMAKE_BUILD_TYPE STREQUAL "Release")
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                              ${DPKG_BUILDFLAGS} --get ${kind}
                      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?)$")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
    set(HARDENED ON)
  endif()
endif()
