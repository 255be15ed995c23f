#include "entry/caption_field.h"

#include "entry/date_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QValidator>

namespace {

constexpr int Rand = 1;
constexpr int Ohne_Grenze = 32767; // QLineEdit's own maximum
constexpr int Innenabstand = 3;    // between the caption's left edge and its text

// A memo's lines are joined by CR LF, as the server and the archive expect them.
const QString Zeilenumbruch = QStringLiteral("\r\n");

const QColor Ungueltig_Farbe{0xC0, 0, 0};

const QString Datumszeichen = QStringLiteral("0123456789.");
const QString Zeitzeichen = QStringLiteral("0123456789:");

// Accepts a text only when every character is one of the allowed ones.
class Zeichenpruefer : public QValidator {
public:
    Zeichenpruefer(QString erlaubt, QObject* parent)
        : QValidator(parent), m_Erlaubt(std::move(erlaubt)) {}

    State validate(QString& eingabe, int&) const override {
        for (QChar c : eingabe)
            if (!m_Erlaubt.contains(c))
                return Invalid;
        return Acceptable;
    }

private:
    QString m_Erlaubt;
};

bool Ist_Eingabetaste(int taste) {
    return taste == Qt::Key_Return || taste == Qt::Key_Enter;
}

} // namespace

Beschriftetes_Feld::Beschriftetes_Feld(Feldart art, QWidget* parent)
    : QWidget(parent), m_Art(art), m_Beschriftung_Schrift(font()) {
    switch (art) {
    case Feldart::Memo:
        m_Memo = new QPlainTextEdit(this);
        m_Memo->setFrameShape(QFrame::NoFrame);
        m_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        m_Memo->setTabChangesFocus(true);
        // The text area hands its focus to the memo; with a policy of its own it moves along
        // when the tab order is set, instead of staying behind as a stray stop for Shift+Tab.
        m_Memo->viewport()->setFocusPolicy(Qt::ClickFocus);
        m_Memo->setFocusPolicy(Qt::StrongFocus);
        m_Eingabe = m_Memo;
        break;
    case Feldart::Auswahl:
        m_Liste = new QComboBox(this);
        m_Liste->setFrame(false);
        m_Liste->setInsertPolicy(QComboBox::NoInsert);
        m_Eingabe = m_Liste;
        break;
    case Feldart::Haken:
        m_Haken = new QCheckBox(this);
        m_Eingabe = m_Haken;
        break;
    case Feldart::Text:
    case Feldart::Datum:
    case Feldart::Zeit:
        m_Zeile = new QLineEdit(this);
        m_Zeile->setFrame(false);
        Grenze_Verfolgen(m_Zeile);
        m_Eingabe = m_Zeile;
        break;
    }
    Aenderungen_Melden();
    if (art == Feldart::Datum)
        Setze_Erlaubte_Zeichen(Datumszeichen);
    if (art == Feldart::Zeit)
        Setze_Erlaubte_Zeichen(Zeitzeichen);
    m_Eingabe->installEventFilter(this);
    m_Eingabe->setAutoFillBackground(true);
    m_Normal = m_Eingabe->palette();
    setFocusProxy(m_Eingabe);
    Eingabe_Anordnen();
}

void Beschriftetes_Feld::Setze_Beschriftung(const QString& text, int breite) {
    m_Beschriftung = text;
    m_Beschriftungsbreite = breite;
    Eingabe_Anordnen();
    update();
}

int Beschriftetes_Feld::Beschriftungsbreite() const {
    if (m_Beschriftungsbreite >= 0)
        return m_Beschriftungsbreite;
    if (m_Beschriftung.isEmpty())
        return 0;
    const int voll =
        QFontMetrics(m_Beschriftung_Schrift).horizontalAdvance(m_Beschriftung) + 2 * Innenabstand;
    if (!m_Haken)
        return voll;
    // A tick field keeps room for its box: the caption gives up its right padding first.
    const int frei = width() - 2 * Rand - m_Haken->sizeHint().width();
    return qMax(voll - Innenabstand, qMin(voll, frei));
}

// The caption's baseline: centred in the box, moved up or down where the box is too low for
// the caption's glyphs, so that the frame cuts no descender.
QPoint Beschriftetes_Feld::Beschriftung_Ursprung() const {
    const QFontMetrics fm(m_Beschriftung_Schrift);
    const QRect glyphen = fm.tightBoundingRect(m_Beschriftung);
    const int mitte = (height() - fm.height()) / 2 + fm.ascent();
    const int tiefste = height() - 1 - Rand - glyphen.bottom();
    return {Innenabstand, qMax(Rand - glyphen.top(), qMin(mitte, tiefste))};
}

QLineEdit* Beschriftetes_Feld::Zeile() const {
    return m_Zeile ? m_Zeile : (m_Liste ? m_Liste->lineEdit() : nullptr);
}

// Kept beside the editor: a choice field gets its line editor only when it becomes editable.
void Beschriftetes_Feld::Setze_Max_Laenge(int zeichen) {
    m_Max_Laenge = zeichen;
    if (QLineEdit* zeile = Zeile())
        Grenze_Setzen(zeile->text().size());
}

// The limit is for typing and pasting: a longer text that the program wrote stays whole and
// may be corrected within its length until it fits the limit again.
void Beschriftetes_Feld::Grenze_Setzen(qsizetype laenge) {
    const int grenze = m_Max_Laenge > 0 ? m_Max_Laenge : Ohne_Grenze;
    Zeile()->setMaxLength(int(qMax<qsizetype>(grenze, laenge)));
}

void Beschriftetes_Feld::Grenze_Verfolgen(QLineEdit* zeile) {
    connect(zeile, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() <= m_Max_Laenge)
            Grenze_Setzen(0);
    });
}

void Beschriftetes_Feld::Setze_Erlaubte_Zeichen(const QString& zeichen) {
    if (m_Zeile)
        m_Zeile->setValidator(zeichen.isEmpty() ? nullptr : new Zeichenpruefer(zeichen, this));
}

void Beschriftetes_Feld::Setze_Nur_Lesen(bool nur_lesen) {
    if (m_Zeile)
        m_Zeile->setReadOnly(nur_lesen);
    if (m_Memo)
        m_Memo->setReadOnly(nur_lesen);
    if (m_Liste && nur_lesen)
        Setze_Bearbeitbar(false);
}

void Beschriftetes_Feld::Setze_Bearbeitbar(bool bearbeitbar) {
    if (!m_Liste || m_Liste->isEditable() == bearbeitbar)
        return;
    m_Liste->setEditable(bearbeitbar);
    if (bearbeitbar) {
        m_Liste->lineEdit()->installEventFilter(this);
        Grenze_Verfolgen(m_Liste->lineEdit());
        Setze_Max_Laenge(m_Max_Laenge);
    }
}

void Beschriftetes_Feld::Setze_Sichtbare_Eintraege(int anzahl) {
    if (m_Liste)
        m_Liste->setMaxVisibleItems(anzahl);
}

void Beschriftetes_Feld::Aenderungen_Melden() {
    const auto melden = [this] { emit Inhalt_Geaendert(); };
    if (m_Zeile)
        connect(m_Zeile, &QLineEdit::textChanged, this, melden);
    if (m_Memo)
        connect(m_Memo, &QPlainTextEdit::textChanged, this, melden);
    if (m_Liste) {
        connect(m_Liste, &QComboBox::currentIndexChanged, this, melden);
        connect(m_Liste, &QComboBox::editTextChanged, this, melden);
    }
    if (m_Haken)
        connect(m_Haken, &QCheckBox::toggled, this, melden);
}

QString Beschriftetes_Feld::Text() const {
    if (m_Zeile)
        return m_Zeile->text();
    if (m_Memo)
        return m_Memo->toPlainText().replace(u'\n', Zeilenumbruch);
    if (m_Liste)
        return m_Liste->currentText();
    return m_Haken->isChecked() ? QStringLiteral("1") : QString();
}

void Beschriftetes_Feld::Setze_Text(const QString& text) {
    QLineEdit* zeile = Zeile();
    if (zeile)
        zeile->setMaxLength(Ohne_Grenze);
    if (m_Zeile)
        m_Zeile->setText(text);
    else if (m_Memo)
        m_Memo->setPlainText(text);
    else if (m_Liste && m_Liste->isEditable())
        m_Liste->setEditText(text);
    else if (m_Liste)
        m_Liste->setCurrentIndex(m_Liste->findText(text, Qt::MatchFixedString));
    else
        m_Haken->setChecked(!text.isEmpty() && text != QStringLiteral("0"));
    if (zeile)
        Grenze_Setzen(zeile->text().size());
    Datum_Pruefen();
}

// A date or time field marks a text that is no valid date or time.
void Beschriftetes_Feld::Datum_Pruefen() {
    const bool ungueltig = !Datumsfeld_Text(m_Art, Text());
    if (ungueltig == m_Ungueltig)
        return;
    m_Ungueltig = ungueltig;
    Hintergrund_Setzen(m_Eingabe->hasFocus());
}

// Leaving a date or time field writes a valid one in its one form.
void Beschriftetes_Feld::Datum_Angleichen() {
    const auto text = Datumsfeld_Text(m_Art, Text());
    if (text && *text != Text())
        Setze_Text(*text);
    Datum_Pruefen();
}

int Beschriftetes_Feld::Auswahl() const {
    return m_Liste ? m_Liste->currentIndex() : -1;
}

void Beschriftetes_Feld::Setze_Auswahl(int position) {
    if (m_Liste)
        m_Liste->setCurrentIndex(position >= 0 && position < m_Liste->count() ? position : -1);
}

QStringList Beschriftetes_Feld::Liste() const {
    QStringList eintraege;
    for (int i = 0; m_Liste && i < m_Liste->count(); ++i)
        eintraege.append(m_Liste->itemText(i));
    return eintraege;
}

void Beschriftetes_Feld::Eintrag_Hinzufuegen(const QString& text) {
    if (!m_Liste)
        return;
    // Adding to an empty list must not choose the first entry.
    const int vorher = m_Liste->currentIndex();
    m_Liste->addItem(text);
    m_Liste->setCurrentIndex(vorher);
}

void Beschriftetes_Feld::Liste_Leeren() {
    if (m_Liste)
        m_Liste->clear();
}

void Beschriftetes_Feld::Setze_Haken(int zustand) {
    if (m_Haken)
        m_Haken->setChecked(zustand != 0);
}

void Beschriftetes_Feld::Setze_Selektionsanfang(int position) {
    if (m_Zeile)
        m_Zeile->setCursorPosition(position);
}

void Beschriftetes_Feld::setBorderColor(const QColor& c) {
    m_Randfarbe = c;
    update();
}

void Beschriftetes_Feld::setCaptionForeColor(const QColor& c) {
    m_Beschriftung_Vorne = c;
    update();
}

void Beschriftetes_Feld::setCaptionBackColor(const QColor& c) {
    m_Beschriftung_Hinten = c;
    update();
}

void Beschriftetes_Feld::setCaptionFont(const QFont& f) {
    m_Beschriftung_Schrift = f;
    Eingabe_Anordnen();
    update();
}

void Beschriftetes_Feld::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int breite = Beschriftungsbreite();
    if (breite > 0) {
        const QRect feld(0, 0, qMin(breite + Rand, width()), height());
        painter.fillRect(feld, m_Beschriftung_Hinten);
        painter.setPen(m_Beschriftung_Vorne);
        painter.setFont(m_Beschriftung_Schrift);
        painter.drawText(Beschriftung_Ursprung(), m_Beschriftung);
    }
    painter.setPen(m_Randfarbe);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Beschriftetes_Feld::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Eingabe_Anordnen();
}

void Beschriftetes_Feld::Eingabe_Anordnen() {
    const int links = Beschriftungsbreite() + Rand;
    m_Eingabe->setGeometry(links, Rand, qMax(0, width() - links - Rand),
                           qMax(0, height() - 2 * Rand));
}

void Beschriftetes_Feld::Hintergrund_Setzen(bool fokus) {
    QPalette p = m_Normal;
    if (fokus && m_Fokusfarbe.isValid()) {
        for (QPalette::ColorRole rolle : {QPalette::Base, QPalette::Window, QPalette::Button})
            p.setColor(rolle, m_Fokusfarbe);
    }
    if (m_Ungueltig)
        p.setColor(QPalette::Text, Ungueltig_Farbe);
    m_Eingabe->setPalette(p);
}

bool Beschriftetes_Feld::eventFilter(QObject* objekt, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (objekt == m_Eingabe) {
            Hintergrund_Setzen(true);
            emit Fokus_Erhalten();
        }
        break;
    case QEvent::FocusOut:
        if (objekt == m_Eingabe) {
            Datum_Angleichen();
            Hintergrund_Setzen(false);
            emit Fokus_Verloren();
        }
        break;
    case QEvent::KeyPress: {
        // Enter moves on to the next field, as Tab does; a memo keeps it as a line break.
        // The keypad's Enter always carries the keypad flag.
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (objekt == m_Eingabe && !m_Memo && Ist_Eingabetaste(taste->key()) &&
            (taste->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            emit Enter_Gedrueckt();
            focusNextChild();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* taste = static_cast<QKeyEvent*>(event);
        if (objekt == m_Eingabe && !taste->isAutoRepeat())
            emit Taste_Losgelassen(taste->key(), taste->modifiers());
        break;
    }
    case QEvent::MouseButtonDblClick:
        emit Doppelklick();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, event);
}
