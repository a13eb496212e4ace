# The faces the picture's text comes from, each with the Debian package that holds it and
# how the package asks for that package. The glyph tables are made from them at build time;
# the painter back end (SVG, PDF, larger PNGs) and the window draw with them at run time:
# Liberation Sans for "Arial" (the picture's text, the menus and the controls, with its
# Narrow cut), OCR B for the fixed-pitch text with Liberation Mono for what OCR B lacks, and
# DejaVu Sans and DejaVu Sans Mono for the symbols the others lack (±, ·, °, arrows,
# superscripts). The package's Depends and Recommends are made from this list, and the
# build checks the faces the glyph tables took against it.
set(TAKTOMAT_SCHRIFTEN
    "Liberation Sans|fonts-liberation|Depends"
    "Liberation Mono|fonts-liberation|Depends"
    "DejaVu Sans|fonts-dejavu-core|Depends"
    "DejaVu Sans Mono|fonts-dejavu-core|Depends"
    "OCR B|fonts-ocr-b|Recommends")
string(REPLACE ";" "\n" taktomat_schriften_text "${TAKTOMAT_SCHRIFTEN}")
file(WRITE ${PROJECT_BINARY_DIR}/schriften.txt "${taktomat_schriften_text}\n")
set(TAKTOMAT_SCHRIFTLISTE ${PROJECT_BINARY_DIR}/schriften.txt)

# The packages of one kind ("Depends", "Recommends"), each once, in the list's order.
function(taktomat_schriftpakete art ergebnis)
    set(pakete)
    foreach(eintrag ${TAKTOMAT_SCHRIFTEN})
        string(REPLACE "|" ";" teile "${eintrag}")
        list(GET teile 1 paket)
        list(GET teile 2 wie)
        if(wie STREQUAL art)
            list(APPEND pakete ${paket})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES pakete)
    set(${ergebnis} ${pakete} PARENT_SCOPE)
endfunction()
