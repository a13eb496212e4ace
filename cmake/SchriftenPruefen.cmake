# Run by the build after the glyph tables were made (cmake -P): every face the tables took
# their pixels from must be one the package declares (Schriften.cmake), and every face of a
# package the program depends on must have been found. Otherwise the build stops and says
# which face it met or missed and which package holds the declared one.
#   -DGESICHTER=<the generator's list of families> -DSCHRIFTEN=<schriften.txt>
file(STRINGS ${GESICHTER} gesichter)
file(STRINGS ${SCHRIFTEN} schriften)
set(erlaubt)
set(fehler)
foreach(eintrag ${schriften})
    string(REPLACE "|" ";" teile "${eintrag}")
    list(GET teile 0 familie)
    list(GET teile 1 paket)
    list(GET teile 2 wie)
    list(APPEND erlaubt "${familie}")
    list(FIND gesichter "${familie}" stelle)
    if(stelle LESS 0)
        if(wie STREQUAL "Depends")
            string(APPEND fehler "  Die Schrift \"${familie}\" fehlt: installieren Sie das Paket ${paket}.\n")
        else()
            message(WARNING "Die Schrift \"${familie}\" (Paket ${paket}) fehlt; die "
                "Glyphentabellen nehmen dafür eine Ersatzschrift, die Bilder weichen von den "
                "Fingerabdrücken ab.")
        endif()
    endif()
endforeach()
foreach(familie ${gesichter})
    list(FIND erlaubt "${familie}" stelle)
    if(stelle LESS 0)
        string(APPEND fehler "  Die Glyphentabellen nehmen Zeichen aus der Schrift \"${familie}\", "
            "die das Paket nicht nennt (cmake/Schriften.cmake); fontconfig hat sie statt einer "
            "der genannten gewählt.\n")
    endif()
endforeach()
if(fehler)
    string(REPLACE ";" ", " erlaubt_text "${erlaubt}")
    message(FATAL_ERROR "Die Schriften der Glyphentabellen sind nicht die erklärten "
        "(${erlaubt_text}):\n${fehler}")
endif()
