// The handbook: a German HTML text from the resources in a window of its own, with a contents
// list and a search field, opened by F1 beside the drawing (which never moves for it).
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace taktomat {

class Handbuch : public QWidget {
    Q_OBJECT

  public:
    explicit Handbuch(QWidget* eltern);

    // Shows the window (raised when it is open already) at the anchor, or at the top.
    void zeigen(const QString& anker = {});
    // Finds the next place of the text after the cursor, from the top again at the end.
    bool weitersuchen(const QString& text);

    QTextBrowser* text() const { return text_; }
    QListWidget* inhalt() const { return inhalt_; }
    QLineEdit* suchfeld() const { return suchfeld_; }

  private:
    QTextBrowser* text_;
    QListWidget* inhalt_;
    QLineEdit* suchfeld_;
};

// Shows the handbook beside `fenster` at the anchor (its table of keys is "tastenkuerzel"),
// or at the top; the window is made at the first call and kept.
void handbuch_oeffnen(QWidget& fenster, const QString& anker = {});

} // namespace taktomat
