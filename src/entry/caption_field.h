#pragma once

#include "entry/field_catalogue.h"

#include <QColor>
#include <QFont>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// The captioned text field of the entry form: a box with its caption drawn inside on the left
// and one editor beside it, chosen by the field's kind (one-line text, date, time, memo,
// drop-down choice or tick). The property names are the ones the control theme sets.
class Beschriftetes_Feld : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor CaptionForeColor READ CaptionForeColor WRITE setCaptionForeColor)
    Q_PROPERTY(QColor CaptionBackColor READ CaptionBackColor WRITE setCaptionBackColor)
    Q_PROPERTY(QFont CaptionFont READ CaptionFont WRITE setCaptionFont)
    Q_PROPERTY(QColor FocusBackColor READ FocusBackColor WRITE setFocusBackColor)
    Q_PROPERTY(QString Text READ Text WRITE Setze_Text)
public:
    explicit Beschriftetes_Feld(Feldart art, QWidget* parent = nullptr);

    // The editor that takes the keyboard focus.
    QWidget* Eingabe() const { return m_Eingabe; }

    // The caption and its width in pixels; -1 fits the caption text.
    void Setze_Beschriftung(const QString& text, int breite = -1);
    QString Beschriftung() const { return m_Beschriftung; }
    int Beschriftungsbreite() const;

    void Setze_Max_Laenge(int zeichen); // 0: no limit
    // Only these characters can be typed; empty allows every character.
    void Setze_Erlaubte_Zeichen(const QString& zeichen);
    void Setze_Nur_Lesen(bool nur_lesen);
    // Choice fields: whether free typing is accepted besides choosing from the list.
    void Setze_Bearbeitbar(bool bearbeitbar);
    void Setze_Sichtbare_Eintraege(int anzahl);

    QString Text() const;
    void Setze_Text(const QString& text);

    // Choice fields: the chosen position from 0, -1 for none, and the list.
    int Auswahl() const;
    void Setze_Auswahl(int position);
    QStringList Liste() const;
    void Eintrag_Hinzufuegen(const QString& text);
    void Liste_Leeren();

    // Date and time fields: the text is no valid date or time (and is shown so).
    bool Ungueltig() const { return m_Ungueltig; }

    // Tick fields: a state other than 0 ticks the box.
    void Setze_Haken(int zustand);

    // Puts the caret at this position (one-line fields).
    void Setze_Selektionsanfang(int position);

    QColor BorderColor() const { return m_Randfarbe; }
    QColor CaptionForeColor() const { return m_Beschriftung_Vorne; }
    QColor CaptionBackColor() const { return m_Beschriftung_Hinten; }
    QFont CaptionFont() const { return m_Beschriftung_Schrift; }
    QColor FocusBackColor() const { return m_Fokusfarbe; }
    void setBorderColor(const QColor& c);
    void setCaptionForeColor(const QColor& c);
    void setCaptionBackColor(const QColor& c);
    void setCaptionFont(const QFont& f);
    void setFocusBackColor(const QColor& c) { m_Fokusfarbe = c; }

signals:
    void Fokus_Erhalten();
    void Fokus_Verloren();
    void Taste_Losgelassen(int taste, Qt::KeyboardModifiers modifikatoren);
    // Enter was pressed in a one-line field, just before the focus moves on.
    void Enter_Gedrueckt();
    void Doppelklick();
    // The text, the choice or the tick changed, by the user or the program.
    void Inhalt_Geaendert();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QLineEdit* Zeile() const; // the one-line editor of a text field or an editable list
    QPoint Beschriftung_Ursprung() const;
    void Aenderungen_Melden();
    void Grenze_Setzen(qsizetype laenge);
    void Grenze_Verfolgen(QLineEdit* zeile);
    void Eingabe_Anordnen();
    void Hintergrund_Setzen(bool fokus);
    void Datum_Pruefen();
    void Datum_Angleichen();

    Feldart m_Art;
    bool m_Ungueltig = false; // a date or time field holds no valid date or time
    QWidget* m_Eingabe = nullptr;

    QLineEdit* m_Zeile = nullptr;
    QPlainTextEdit* m_Memo = nullptr;
    QComboBox* m_Liste = nullptr;
    QCheckBox* m_Haken = nullptr;

    int m_Max_Laenge = 0; // 0: no limit
    QString m_Beschriftung;
    int m_Beschriftungsbreite = -1;
    QColor m_Randfarbe{0x8E8E8E};
    QColor m_Beschriftung_Vorne{Qt::black};
    QColor m_Beschriftung_Hinten{0xFDFDFD};
    QFont m_Beschriftung_Schrift;
    QColor m_Fokusfarbe; // invalid: the background stays while focused
    QPalette m_Normal;
};
