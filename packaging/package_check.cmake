# Read by cpack before it packages anything. A Debian package is written only
# when it can be whole: without `file` CPackDeb cannot tell the programs from
# other files, and without dpkg-shlibdeps it writes a package with no
# Depends, which installs and then fails to run. A build without Debian's
# hardening (dpkg-buildflags, packaging/hardening.cmake) is not packaged
# either. The files take the date of the last commit, so that the same
# source gives the same package.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool file dpkg-shlibdeps)
    # Looked for where the user runs it, PATH, as CPackDeb runs it.
    find_program(found_${tool} ${tool} NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH)
    if(NOT found_${tool})
      message(FATAL_ERROR "cpack: ${tool} is missing (Debian's file and dpkg-dev; scripts/setup.sh package installs them)")
    endif()
  endforeach()
  if(NOT CPACK_SUITE_HARDENED)
    message(FATAL_ERROR "cpack: this build is not hardened (no dpkg-buildflags when it was configured, or not a Release build); "
                        "configure it again once dpkg-dev is installed")
  endif()
  if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_SUITE_DATE_EPOCH})
  endif()
endif()
