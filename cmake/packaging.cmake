# Packages: a .deb (with its -dbgsym beside it) on Linux, a zip on Windows. Both carry the
# licence; the .deb has its copyright and changelog where Debian keeps them, the zip a text
# README beside the programs.
if(WIN32)
    install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    install(FILES ${CMAKE_SOURCE_DIR}/docs/windows-readme.txt DESTINATION . RENAME README.txt)
else()
    set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/turnview)
    set(packaging ${CMAKE_BINARY_DIR}/packaging)

    # copyright, in Debian's machine-readable format: the licence text under its header.
    file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE licence_lines)
    list(SUBLIST licence_lines 4 -1 licence_lines)
    set(copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
    string(APPEND copyright "Upstream-Name: turnview\n\n")
    string(APPEND copyright "Files: *\nCopyright: 2026 the turnview authors\n")
    string(APPEND copyright "License: ${TURNVIEW_LICENSE}\n")
    foreach(line IN LISTS licence_lines)
        if(line STREQUAL "")
            string(APPEND copyright " .\n")
        else()
            string(APPEND copyright " ${line}\n")
        endif()
    endforeach()
    # The map of Japan the program draws from: open data under its own licence, its credit.
    file(STRINGS ${CMAKE_SOURCE_DIR}/campaign/map/ATTRIBUTION.txt map_lines ENCODING UTF-8)
    string(APPEND copyright "\nFiles: campaign/map/*\n")
    string(APPEND copyright "Copyright: CODH, NII「歴史的行政区域データセットβ版」;\n")
    string(APPEND copyright " 国土交通省「国土数値情報（行政区域データ）」\n")
    string(APPEND copyright "License: CC-BY-SA-4.0\n")
    foreach(line IN LISTS map_lines)
        string(APPEND copyright " ${line}\n")
    endforeach()
    string(APPEND copyright " .\n The maps drawn from it (the program's pictures, the web page's map) are\n")
    string(APPEND copyright " under the same licence: https://creativecommons.org/licenses/by-sa/4.0/\n")
    file(WRITE ${packaging}/copyright "${copyright}")

    # changelog.gz: this release, in Debian's changelog format, dated by the last commit.
    string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
    file(WRITE ${packaging}/changelog
         "turnview (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
         "  * Release ${PROJECT_VERSION}.\n\n"
         " -- ${TURNVIEW_PACKAGE_MAINTAINER}  ${changelog_date}\n")
    find_program(TURNVIEW_GZIP gzip REQUIRED)
    add_custom_command(
        OUTPUT ${packaging}/changelog.gz
        COMMAND ${TURNVIEW_GZIP} -9 -n -c ${packaging}/changelog > ${packaging}/changelog.gz
        DEPENDS ${packaging}/changelog)
    add_custom_target(changelog ALL DEPENDS ${packaging}/changelog.gz)
    install(FILES ${packaging}/copyright ${packaging}/changelog.gz DESTINATION ${doc_dir})
endif()

set(CPACK_PACKAGE_NAME turnview)
set(CPACK_PACKAGE_VENDOR "the turnview authors")
set(CPACK_PACKAGE_CONTACT ${TURNVIEW_PACKAGE_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_RPM_PACKAGE_LICENSE ${TURNVIEW_LICENSE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "replay a Sengoku campaign's turn history season by season")
set(CPACK_PACKAGE_DESCRIPTION
    "turnview shows the turn-history file TURN.BIN of a Sengoku-period strategy\n"
    "game one season at a time: the year and season, the player's kokudaka and\n"
    "rank, and a coloured grid of Japan's 67 provinces. Space and Backspace step\n"
    "through the recorded turns; Esc quits. It can also write the history as CSV.")
string(CONCAT CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Packages made again from the same commit are the same bytes: archive times are the commit's.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n"
     "    set(ENV{SOURCE_DATE_EPOCH} ${TURNVIEW_SOURCE_DATE_EPOCH})\n"
     "endif()\n")
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
    # The build's own files only: GoogleTest, built alongside for the tests, installs nothing.
    set(CPACK_COMPONENTS_ALL Unspecified)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # The installed programs are stripped; their debug information goes to turnview-dbgsym,
    # found by build id under /usr/lib/debug.
    set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
    set(CPACK_STRIP_FILES OFF)
    set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repair_dbgsym.cmake)
endif()
include(CPack)
