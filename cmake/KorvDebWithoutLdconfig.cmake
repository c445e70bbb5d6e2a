# Run by CPack after it has made the Debian package (CPACK_POST_BUILD_SCRIPTS). CPack's DEB
# generator gives every package that holds a shared library anywhere below /usr/lib a postinst
# and a postrm that run ldconfig, also when the library lies in a private folder that ldconfig
# never reads, as Tenholib does in lib/korvalinjari. The package is made again without those two
# scripts; a script that does anything else stops the packaging.
find_program(KORV_DPKG_DEB dpkg-deb REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  if(NOT deb MATCHES "\\.deb$")
    continue()
  endif()
  set(tree "${CPACK_TOPLEVEL_DIRECTORY}/without-ldconfig")
  file(REMOVE_RECURSE "${tree}")
  execute_process(COMMAND "${KORV_DPKG_DEB}" --raw-extract "${deb}" "${tree}"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${deb}")
  endif()
  foreach(script IN ITEMS postinst postrm)
    set(path "${tree}/DEBIAN/${script}")
    if(NOT EXISTS "${path}")
      continue()
    endif()
    file(STRINGS "${path}" lines)
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      if(NOT line MATCHES "^(#.*|set -e|if \\[ \"\\$1\" = \"(configure|remove)\" \\]; then|ldconfig|fi|)$")
        message(FATAL_ERROR "The package's ${script} does more than run ldconfig: ${line}")
      endif()
    endforeach()
    file(REMOVE "${path}")
  endforeach()
  execute_process(COMMAND "${KORV_DPKG_DEB}" --root-owner-group -Zgzip --build "${tree}" "${deb}"
                  OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not make ${deb} again")
  endif()
  file(REMOVE_RECURSE "${tree}")
endforeach()
