#pragma once
// The file dialog behind Öffnen and Speichern unter, and the German texts of Qt's own file
// dialog. The window asks through a Dateifrage, which the tests replace.

#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace taktomat {

// What the file dialog asks for.
enum class Dateiwahl { oeffnen, speichern_unter };
// Asks the user for a file: the path chosen, or nothing when the dialog was cancelled.
// `vorschlag` is the name the save dialog offers.
using Dateifrage =
    std::function<std::optional<std::string>(Dateiwahl, const std::string& vorschlag)>;

// The dialog's filters, in this order.
extern const char* const datensatzfilter[2];
// The desktop's own file dialog (through its portal or its platform theme), Qt's own where
// the platform has none (a bare X server, the offscreen platform of the tests), in the
// working folder, with German texts. A name saved without an extension gets ".DAT", as Qt's
// dialog adds it and a desktop's may not. Replacing a file is asked by the caller, not here.
std::optional<std::string> datei_im_dialog_waehlen(QWidget* eltern, Dateiwahl art,
                                                   const std::string& vorschlag);
// The German texts of a file dialog's own controls; `annehmen` is its accept button.
void dateidialog_beschriften(QFileDialog& d, const char* annehmen);

} // namespace taktomat
