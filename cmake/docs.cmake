# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages, in English and Russian, and the package's copyright and
# change log under DOCDIR. Installed compressed, as Debian wants them.
# Included from the root CMakeLists.txt.

find_program(EA_GZIP gzip REQUIRED)
set(EA_DOCS_BUILD_DIR ${CMAKE_BINARY_DIR}/docs)
set(EA_DOCS_OUTPUTS)

# ea_install_compressed(SOURCE OUTPUT DESTINATION): SOURCE compressed into
# OUTPUT (relative to the build's docs folder), installed into DESTINATION.
function(ea_install_compressed source output destination)
  set(out ${EA_DOCS_BUILD_DIR}/${output})
  get_filename_component(dir ${out} DIRECTORY)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -DGZIP=${EA_GZIP} -DIN=${source} -DOUT=${out} -P ${PROJECT_SOURCE_DIR}/cmake/gzip.cmake
    DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/gzip.cmake
    COMMENT "Compressing ${output}"
    VERBATIM)
  install(FILES ${out} DESTINATION ${destination})
  set(EA_DOCS_OUTPUTS ${EA_DOCS_OUTPUTS} ${out} PARENT_SCOPE)
endfunction()

# One page a program, the same name in every language: section 1 for the
# programs on PATH, 8 for the search service the session bus starts from
# libexec.
set(EA_MAN_SOURCES measure-cli.1)
if(EA_BUILD_GUI)
  list(APPEND EA_MAN_SOURCES measure.1 measure-search.8 tankcalc.1 bearing.1)
endif()
set(EA_MAN_LANGUAGES "" ru)
set(EA_MAN_PAGES)
foreach(lang IN LISTS EA_MAN_LANGUAGES)
  foreach(name IN LISTS EA_MAN_SOURCES)
    string(REGEX MATCH "[0-9]$" section ${name})
    if(lang STREQUAL "")
      set(sub man${section})
    else()
      set(sub ${lang}/man${section})
    endif()
    # The heading names the project's version: filled in here, never copied.
    set(page ${EA_DOCS_BUILD_DIR}/man/${sub}/${name})
    configure_file(${PROJECT_SOURCE_DIR}/man/${sub}/${name} ${page} @ONLY)
    list(APPEND EA_MAN_PAGES ${page})
    ea_install_compressed(${page} man/${sub}/${name}.gz ${CMAKE_INSTALL_MANDIR}/${sub})
  endforeach()
endforeach()

# Debian's names: the machine-readable copyright and changelog.gz, kept in
# the repository as debian/copyright and NEWS (debian/changelog links to
# it). The Debian packages get theirs from debhelper.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
ea_install_compressed(${PROJECT_SOURCE_DIR}/NEWS changelog.gz ${CMAKE_INSTALL_DOCDIR})

add_custom_target(compressed_docs ALL DEPENDS ${EA_DOCS_OUTPUTS})
