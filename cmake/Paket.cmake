# What an installation holds besides the two programs (the desktop entry and the icon come
# with the window program), and the Debian package cpack builds from it.

# Man pages, gzipped at build time as Debian wants them; the version comes from the project.
find_program(TAKTOMAT_GZIP gzip REQUIRED)
# The English pages lie in docs/man and go to man1, the German ones in docs/man/de and go to
# de/man1, where man finds them for a German locale.
set(taktomat_man_seiten)
foreach(sprache en de)
    set(quelle ${PROJECT_SOURCE_DIR}/docs/man)
    set(ziel ${PROJECT_BINARY_DIR}/man)
    set(ort ${CMAKE_INSTALL_MANDIR}/man1)
    if(sprache STREQUAL de)
        string(APPEND quelle /de)
        string(APPEND ziel /de)
        set(ort ${CMAKE_INSTALL_MANDIR}/de/man1)
    endif()
    set(seiten_dieser_sprache)
    foreach(seite taktomat.1 taktomat-export.1)
        configure_file(${quelle}/${seite} ${ziel}/${seite} @ONLY)
        add_custom_command(OUTPUT ${ziel}/${seite}.gz
            COMMAND ${TAKTOMAT_GZIP} -9nf -k ${seite}
            DEPENDS ${ziel}/${seite}
            WORKING_DIRECTORY ${ziel}
            VERBATIM)
        list(APPEND seiten_dieser_sprache ${ziel}/${seite}.gz)
    endforeach()
    install(FILES ${seiten_dieser_sprache} DESTINATION ${ort})
    list(APPEND taktomat_man_seiten ${seiten_dieser_sprache})
endforeach()
add_custom_target(taktomat_man ALL DEPENDS ${taktomat_man_seiten})

# The data-set files' type, so a file manager opens TAKTOMAT01.DAT with the program.
install(FILES ${PROJECT_SOURCE_DIR}/paket/taktomat-datensatz.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME taktomat.xml)

set(taktomat_metainfo de.taktomat.Taktomat.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/paket/${taktomat_metainfo}
    ${PROJECT_BINARY_DIR}/${taktomat_metainfo} @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${taktomat_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(TAKTOMAT_PAKET_KONTAKT "TAKTOMAT maintainers <maintainers@taktomat.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# The copyright file and the changelog Debian asks for in every package.
set(taktomat_doc ${PROJECT_BINARY_DIR}/paket-doc)
file(MAKE_DIRECTORY ${taktomat_doc})
configure_file(${PROJECT_SOURCE_DIR}/paket/changelog ${taktomat_doc}/changelog @ONLY)
add_custom_command(OUTPUT ${taktomat_doc}/changelog.gz
    COMMAND ${TAKTOMAT_GZIP} -9nf -k changelog
    DEPENDS ${taktomat_doc}/changelog
    WORKING_DIRECTORY ${taktomat_doc}
    VERBATIM)
add_custom_target(taktomat_paket_doc ALL DEPENDS ${taktomat_doc}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/paket/copyright ${taktomat_doc}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/taktomat)
# The pictures of the views the AppStream screenshots and the README show.
install(FILES ${PROJECT_SOURCE_DIR}/docs/uebersicht.png ${PROJECT_SOURCE_DIR}/docs/loesungsweg.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/taktomat/bilder)

set(CPACK_PACKAGE_NAME taktomat)
set(CPACK_PACKAGE_VENDOR "TAKTOMAT")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching tool for linear, time-invariant, discrete-time systems")
set(CPACK_PACKAGE_DESCRIPTION
    "TAKTOMAT describes one causal discrete-time system of order at most 6
as a difference equation, as G(1/z), or as G(z) in sum or product form,
converts it into all the other forms and shows the coefficients, the
pole-zero plan, the impulse and step responses, the frequency response,
value tables and a pseudo-3D image of |G(z)|. The program speaks German.
taktomat-export writes the same results as CSV tables and PNG pictures
from the command line.")
set(CPACK_PACKAGE_CONTACT "${TAKTOMAT_PAKET_KONTAKT}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from the binaries; the fonts the pictures are drawn with
# are looked up by name at run time, and the list of them (Schriften.cmake) names their
# packages.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
taktomat_schriftpakete(Depends taktomat_schriften_noetig)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_DEPENDS "${taktomat_schriften_noetig}")
# The picture's monospaced text is set in OCR-B where it is installed; the toolkit's own texts
# (the file dialog, the fields' context menus) are German where its translations are; on a
# Wayland desktop the window runs natively with the toolkit's Wayland plugin, without it
# through Xwayland.
taktomat_schriftpakete(Recommends taktomat_schriften_empfohlen)
list(APPEND taktomat_schriften_empfohlen qt6-translations-l10n qt6-wayland)
string(REPLACE ";" ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS "${taktomat_schriften_empfohlen}")
include(CPack)
