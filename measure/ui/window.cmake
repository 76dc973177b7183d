# SPDX-License-Identifier: GPL-3.0-or-later
# The main window library and the measure program.
set(MEASURE_RES_DIR ${CMAKE_CURRENT_SOURCE_DIR}/../res)

add_library(measure_ui STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_dlg.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_dlg_commands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_dlg_clipboard.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_dlg_dialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_dlg.h
  ${CMAKE_CURRENT_SOURCE_DIR}/platform.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt_platform.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/small_dialogs.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/small_dialogs.h
  ${CMAKE_CURRENT_SOURCE_DIR}/text_limit.h
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_app.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/measure_app.h
  ${MEASURE_RES_DIR}/measure.ui
  ${MEASURE_RES_DIR}/about.ui
  ${MEASURE_RES_DIR}/message.ui
  ${MEASURE_RES_DIR}/calculator.ui)
set_target_properties(measure_ui PROPERTIES AUTOUIC_SEARCH_PATHS ${MEASURE_RES_DIR})
target_include_directories(measure_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/.. ${MEASURE_RES_DIR}/..)
target_compile_definitions(measure_ui PRIVATE
  MEASURE_MAIL_ADDRESS="${MEASURE_MAIL_ADDRESS}"
  MEASURE_HOME_PAGE="${MEASURE_HOME_PAGE}"
  MEASURE_INSTALLED_MANUAL="${CMAKE_INSTALL_FULL_DATADIR}/measure/manual/manual512.htm"
  MEASURE_SOURCE_MANUAL="${PROJECT_SOURCE_DIR}/docs/manual/manual512.htm")
target_link_libraries(measure_ui
  PUBLIC measure_catalogue measure_convert measure_settings measure_launch
         Qt6::Widgets Qt6::Network Qt6::Svg
  PRIVATE ea_warnings)
qt_add_resources(measure_ui measure_icons
  PREFIX "/"
  BASE ${MEASURE_RES_DIR}
  FILES
    ${MEASURE_RES_DIR}/icons/128.svg
    ${MEASURE_RES_DIR}/icons/138.svg
    ${MEASURE_RES_DIR}/icons/140.svg
    ${MEASURE_RES_DIR}/icons/141.svg
    ${MEASURE_RES_DIR}/icons/142.svg
    ${MEASURE_RES_DIR}/icons/157.svg
    ${MEASURE_RES_DIR}/icons/158.svg
    ${MEASURE_RES_DIR}/icons/162.svg
    ${MEASURE_RES_DIR}/icons/164.svg
    ${MEASURE_RES_DIR}/icons/190.svg)
if(TARGET measure_dialogs)
  target_link_libraries(measure_ui PUBLIC measure_dialogs)
endif()

add_executable(measure ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(measure PRIVATE measure_ui ea_warnings)
install(TARGETS measure RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
