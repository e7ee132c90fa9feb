# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). CPack's debug symbol
# package lists its files in md5sums under their staging paths
# (/.../_CPack_Packages/.../usr/lib/debug/...), which neither dpkg --verify nor a second
# build can agree with; this writes the list as dpkg writes it, relative to the root, and
# packs the package again (dpkg-deb takes its times from SOURCE_DATE_EPOCH).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb -R ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS ${tree}/DEBIAN/md5sums lines)
    set(md5sums "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^([0-9a-f]+)  .*/(usr/lib/debug/.*)$" "\\1  \\2" line "${line}")
        string(APPEND md5sums "${line}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz -b ${tree} ${package}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
