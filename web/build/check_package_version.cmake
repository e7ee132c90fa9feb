# Fails unless web/package.json carries the project's version.
#   cmake -DPACKAGE_JSON=web/package.json -DVERSION=1.2.3 -P web/check_package_version.cmake
file(READ ${PACKAGE_JSON} json)
string(JSON version GET "${json}" version)
if(NOT version STREQUAL VERSION)
    message(FATAL_ERROR "${PACKAGE_JSON} says ${version}; the project is ${VERSION}")
endif()
