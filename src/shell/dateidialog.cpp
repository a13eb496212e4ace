/*
 * Runs one modal file dialog for opening or saving a data set and hands the chosen path back as a
 * byte string. The kind of request decides title, accept mode, file mode and button text; saving
 * also presets the suggested name. Cancelling yields nullopt, so the caller must test the result
 * before using it.
 */
#include "shell/dateidialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace taktomat {

const char* const datensatzfilter[2] = {"TAKTOMAT-Datensätze (TAKTOMAT*.DAT *.dat *.DAT)",
                                        "Alle Dateien (*)"};

// `annehmen` is read as UTF-8, which "&Öffnen" needs for its umlaut; the "&" marks the access key.
void dateidialog_beschriften(QFileDialog& d, const char* annehmen) {
    d.setLabelText(QFileDialog::Accept, QString::fromUtf8(annehmen));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
}

std::optional<std::string> datei_im_dialog_waehlen(QWidget* eltern, Dateiwahl art,
                                                   const std::string& vorschlag) {
    const bool speichern = art == Dateiwahl::speichern_unter;
    QFileDialog d(eltern,
                  speichern ? QStringLiteral("Datensatz speichern unter")
                            : QStringLiteral("Datensatz öffnen"),
                  QDir::currentPath());
    d.setObjectName(QStringLiteral("dateidialog"));
    // The caller asks before a file is replaced, in the program's own box, and refuses to
    // replace a saved data set at all.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets the user type a name that does not exist yet, while opening insists on an
    // existing file.
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilters(
        {QString::fromUtf8(datensatzfilter[0]), QString::fromUtf8(datensatzfilter[1])});
    dateidialog_beschriften(d, speichern ? "&Speichern" : "&Öffnen");
    if (speichern) {
        d.setDefaultSuffix(QStringLiteral("DAT"));
        d.selectFile(QString::fromStdString(vorschlag));
    }
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    QString gewaehlt = d.selectedFiles().front();
    // "werk" becomes "werk.DAT" and "werk.txt" stays. This happens before returning, so the
    // caller's question about replacing concerns the final name.
    if (speichern && QFileInfo(gewaehlt).suffix().isEmpty()) gewaehlt += QStringLiteral(".DAT");
    return QFile::encodeName(gewaehlt).toStdString();
}

} // namespace taktomat
