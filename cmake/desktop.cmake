# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the manual with its pictures, the icons in the hicolor
# theme, the desktop files and the AppStream metainfo (the Debian packages are
# made from debian/). Included from the root CMakeLists.txt.

set(EA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/desktop)
set(EA_MEASURE_DATADIR ${CMAKE_INSTALL_DATADIR}/measure)

# The manual goes where the window looks for it (measure/launch/install_paths.h.in):
# DATADIR/measure/manual/manual512.htm, the English one in en/ beside it. Their
# pictures are the screenshots, which they link as ../screenshots/ (the English
# ones as ../../screenshots/en/), so that the same files read well from the
# source tree and from the installed data folder.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/manual/ DESTINATION ${EA_MANUAL_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots/ DESTINATION ${EA_MEASURE_DATADIR}/screenshots
  FILES_MATCHING PATTERN "*.png")

if(NOT EA_BUILD_GUI)
  return()
endif()

# Application ids in reverse-DNS form of the maker's domain; the desktop files,
# the icons and the metainfo all use them.
set(EA_APP_ID_PREFIX "example.tarvel")
set(EA_DESKTOP_APPS measure tankcalc bearing)
set(EA_ICON_SOURCE_measure ${PROJECT_SOURCE_DIR}/measure/res/icons/128.svg)
set(EA_ICON_SOURCE_tankcalc ${PROJECT_SOURCE_DIR}/tankcalc/tankcalc.svg)
set(EA_ICON_SOURCE_bearing ${PROJECT_SOURCE_DIR}/bearing/bearing.svg)

# Icons: the SVG under scalable/apps, and PNGs for menus, panels and desktops
# that do not draw SVG. The PNGs are rendered at build time.
set(EA_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(EA_RSVG_CONVERT rsvg-convert)
if(NOT EA_RSVG_CONVERT)
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) not found: only SVG icons are installed")
  set(EA_ICON_SIZES)
endif()

# The metainfo addresses its screenshots under the home page; the validator
# works offline and does not fetch them.
string(REGEX REPLACE "/+$" "" EA_HOME_URL "${MEASURE_HOME_PAGE}")
string(APPEND EA_HOME_URL "/")
set(EA_BUG_URL "${MEASURE_BUG_PAGE}")
# The releases, from the change log.
include(${PROJECT_SOURCE_DIR}/cmake/changelog.cmake)
ea_changelog_releases(${PROJECT_SOURCE_DIR}/NEWS EA_METAINFO_RELEASES)

set(EA_ICON_BUILD_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
set(EA_ICON_OUTPUTS)
foreach(app IN LISTS EA_DESKTOP_APPS)
  set(id ${EA_APP_ID_PREFIX}.${app})
  set(svg ${EA_ICON_SOURCE_${app}})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id}.svg)
  foreach(size IN LISTS EA_ICON_SIZES)
    set(png ${EA_ICON_BUILD_DIR}/${size}x${size}/apps/${id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${EA_ICON_BUILD_DIR}/${size}x${size}/apps
      COMMAND ${EA_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio --output=${png} ${svg}
      DEPENDS ${svg}
      COMMENT "Rendering ${id}.png at ${size}x${size}"
      VERBATIM)
    list(APPEND EA_ICON_OUTPUTS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()

  install(FILES ${EA_DESKTOP_DIR}/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  configure_file(${EA_DESKTOP_DIR}/${id}.metainfo.xml.in ${CMAKE_BINARY_DIR}/desktop/${id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endforeach()
if(EA_ICON_OUTPUTS)
  add_custom_target(desktop_icons ALL DEPENDS ${EA_ICON_OUTPUTS})
endif()
