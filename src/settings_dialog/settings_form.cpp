/*
 * Builds the settings dialog from the layout table, keeps each widget in m_Elemente under its
 * object name and reaches the widgets only through typed lookups by that name. Laden fills the
 * fields from the application's settings and Speichern writes them back; two buttons connect to
 * the server, one to test the login and one to request the master database. While the dialog lives
 * it is the dispatcher's window, and Status_Setzen and the Fortschritt methods show the status
 * text, the progress bar and the stand of the master data.
 */
#include "settings_dialog/settings_form.h"

#include "appearance/framed_panel.h"
#include "appearance/library_button.h"
#include "appearance/library_label.h"
#include "appearance/theme.h"
#include "appearance/tooltips.h"
#include "appearance/twips.h"
#include "frame/application.h"
#include "link/connection.h"
#include "link/database_store.h"
#include "link/requests.h"
#include "masterdata/master_status.h"
#include "platform/busy_pointer.h"
#include "settings_dialog/settings_layout.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace {

// Returns the same label so that a newly created label can be made bold inline.
QLabel* Fett(QLabel* l) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Each widget is created as a child of in; a kind outside the switch yields nullptr.
QWidget* Erzeugen(const Form2_Element& e, QWidget* in) {
    switch (e.art) {
    case Element_Art::Panel:
        return new Colorful(in);
    case Element_Art::Kopfleiste: {
        auto* leiste = new Colorful2(in);
        auto* caption = new Bibliotheks_Label(e.text, leiste);
        caption->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
        caption->setAlignment(Qt::AlignCenter);
        // Inside the strip's etched edge.
        caption->setGeometry(
            QRect(QPoint(0, 0), Pixel_Rechteck(e.twips).size()).adjusted(3, 3, -3, -3));
        return leiste;
    }
    case Element_Art::Ueberschrift:
        return Fett(new QLabel(e.text, in));
    case Element_Art::Beschriftung:
        return new QLabel(e.text, in);
    case Element_Art::Eingabe:
        return new QLineEdit(in);
    case Element_Art::Passwort: {
        auto* feld = new QLineEdit(in);
        feld->setEchoMode(QLineEdit::Password);
        feld->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
        return feld;
    }
    case Element_Art::Option:
        return new QRadioButton(e.text, in);
    case Element_Art::Knopf: {
        auto* knopf = new Bibliotheks_Knopf(e.text, in);
        knopf->setAutoDefault(false); // Enter in a field presses no button
        return knopf;
    }
    case Element_Art::Rahmen:
        return new QGroupBox(e.text, in);
    case Element_Art::Linie: {
        auto* linie = new QFrame(in);
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
        return linie;
    }
    case Element_Art::Balken: {
        auto* balken = new QProgressBar(in);
        balken->setTextVisible(false);
        balken->setValue(0);
        return balken;
    }
    }
    return nullptr;
}

void Platzieren(QWidget* w, const QRect& twips) {
    // A size of zero width and height means the widget sizes itself from its content and only its
    // position comes from the table: twips (120, 240, 0, 0) is moved to Pixel(120), Pixel(240).
    if (twips.size().isNull()) {
        w->adjustSize();
        w->move(Pixel(twips.x()), Pixel(twips.y()));
    } else {
        w->setGeometry(Pixel_Rechteck(twips));
    }
}

// Tooltips keyed by object name; the names must match the layout's element names, umlaut included
// as in cmd_zurück.
const QList<Hinweis> Hinweise{
    {"cmd_Test", "Verbindung zum gespeicherten Server und die eingetragenen Login-Daten prüfen"},
    {"cmd_Stammdaten",
     "Aktuelle Stammdatenbank bei ZORNA erzeugen lassen und hierher übertragen; sie ersetzt die "
     "bisherige"},
    {"cmd_save", "Einstellungen speichern und schließen (Alt+S)"},
    {"cmd_zurück", "Schließen, ohne zu speichern (Alt+S, Esc)"},
    {"Label_Status", "Fortschritt beim Erzeugen der Stammdatenbank auf ZORNA"},
    {"sevProgressBar1", "Fortschritt der Übertragung"},
};

int Balkenwert(qint64 wert) {
    // QProgressBar takes an int, so large counts are clamped: 5,000,000,000 becomes 2,147,483,647
    // and a negative value becomes 0.
    return int(std::clamp<qint64>(wert, 0, std::numeric_limits<int>::max()));
}

} // namespace

Form2::Form2(Anwendung& app, Verbindung& verbindung, QWidget* parent)
    : QDialog(parent), m_App(app), m_Verbindung(verbindung),
      m_Vorheriges_Fenster(verbindung.Verteiler().Fenster()) {
    Aufbauen();
    Design_Anwenden(this, m_App.palette);
    Laden();
    m_Verbindung.Verteiler().Fenster_Setzen(this);
    Datenbank_Speicher_Anschliessen(m_Verbindung.Verteiler(), m_App);
    // Closing the dialog while Verbinden is still waiting cancels the connect attempt; m_Verbindet
    // is true only for that span.
    connect(this, &QDialog::finished, this, [this] {
        if (m_Verbindet)
            m_Verbindung.Verbinden_Abbrechen();
    });
}

Form2::~Form2() {
    // Restores the previous window only when nothing else has taken the window over since.
    if (m_Verbindung.Verteiler().Fenster() == this)
        m_Verbindung.Verteiler().Fenster_Setzen(m_Vorheriges_Fenster);
}

void Form2::Aufbauen() {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setModal(true);
    setFixedSize(Pixel(Form2_Breite), Pixel(Form2_Hoehe));
    for (const Form2_Element& e : Form2_Elemente()) {
        // A parent named in e.in must come earlier in the table, or value() gives nullptr and the
        // widget gets no parent.
        QWidget* w = Erzeugen(e, e.in.isEmpty() ? this : m_Elemente.value(e.in));
        w->setObjectName(e.name);
        Platzieren(w, e.twips);
        m_Elemente.insert(e.name, w);
    }
    const QStringList folge = Form2_Tabfolge();
    // Chains the order pairwise: each widget follows the one listed before it.
    for (qsizetype i = 1; i < folge.size(); ++i)
        setTabOrder(m_Elemente.value(folge[i - 1]), m_Elemente.value(folge[i]));
    Hinweise_Setzen(this, Hinweise);
    Label_Stammdaten_Stand()->setWordWrap(true);
    connect(cmd_save(), &QPushButton::clicked, this, &Form2::Speichern);
    connect(cmd_zurueck(), &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Test(), &QPushButton::clicked, this, &Form2::Verbindung_Testen);
    connect(cmd_Stammdaten(), &QPushButton::clicked, this, &Form2::Stammdaten_Holen);
}

void Form2::Laden() {
    const Einstellungen& e = m_App.einstellungen;
    Text1(0)->setText(e.Server_Host);
    Text1(1)->setText(e.Login);
    Text1(2)->setText(e.Passwort);
    // Only the value 1 selects option 1; any other value selects option 0.
    Opt_EOrt(e.Vorbeleg_Aktiv == 1 ? 1 : 0)->setChecked(true);
    // Fields 0 to 2 hold host, login and password, and fields 3 to 14 hold the twelve prefill
    // values.
    for (int i = 0; i < 12; ++i)
        Text1(3 + i)->setText(e.Vorbeleg_Werte[i]);
    Stammdaten_Stand_Zeigen();
}

void Form2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The first stop of the keyboard order: the selected prefill option.
    Opt_EOrt(Opt_EOrt(1)->isChecked() ? 1 : 0)->setFocus();
}

void Form2::Speichern() {
    Dialog_Einstellungen d;
    d.Server_Host = Text1(0)->text();
    d.Login = Text1(1)->text();
    d.Passwort = Text1(2)->text();
    d.Vorbelegen = Opt_EOrt(1)->isChecked();
    for (int i = 0; i < 12; ++i)
        d.Vorbeleg_Werte[i] = Text1(3 + i)->text();
    const QString meldung =
        m_App.Einstellungs_Datei().Einstellungen_Speichern(d, m_App.einstellungen);
    // A non-empty message from saving is shown, and the dialog is accepted either way.
    if (!meldung.isEmpty())
        m_App.meldungen.Zeigen(meldung, Symbol::Ausruf);
    accept();
}

bool Form2::Verbinden() {
    // m_Verbindet is true only while this call runs and falls back to its former value on every
    // return.
    const QScopedValueRollback verbindet(m_Verbindet, true);
    const Verbindung::Ergebnis e = Wartend([this] { return m_Verbindung.Verbinden(); });
    // Only Keine_Verbindung gets a message here; any other result except Verbunden returns false
    // without a word.
    if (e == Verbindung::Ergebnis::Keine_Verbindung)
        m_App.meldungen.Zeigen(QStringLiteral("Keine Verbindung zu ZORNA am Host: <") +
                                   m_App.einstellungen.Server_Host +
                                   QStringLiteral("> über Port 4750"),
                               Symbol::Ausruf);
    return e == Verbindung::Ergebnis::Verbunden;
}

void Form2::Verbindung_Testen() {
    if (!Verbinden())
        return;
    // Cleared before sending, so an answer left over from an earlier exchange cannot count as this
    // one.
    m_App.antwort.Antwort_Text.clear();
    // An answer dropped for its size ends the wait; it is told once the busy pointer is gone.
    m_Verworfen.clear();
    m_Verbindung.Verteiler().Verworfen_Melden = [this](const QString& m) { m_Verworfen = m; };
    // The guard removes the drop handler on every way out, so later drops no longer write into
    // this dialog.
    const auto ohne_uebernahme =
        qScopeGuard([this] { m_Verbindung.Verteiler().Verworfen_Melden = nullptr; });
    // Sending and waiting run under the busy pointer; the switch below shows its messages after
    // the pointer is normal again.
    const Warteende ende = Wartend([this] {
        m_Verbindung.Senden(Anfrage_Testbutton(Text1(1)->text(), Text1(2)->text()));
        return Auf_Antwort_Warten();
    });
    switch (ende) {
    case Warteende::Geschlossen:
        return;
    case Warteende::Verworfen:
        m_App.meldungen.Zeigen(m_Verworfen, Symbol::Ausruf);
        return;
    case Warteende::Zeit_Um:
        m_App.meldungen.Zeigen(QStringLiteral("Verbindung zu ZORNA vorhanden, aber ZORNA antwortet "
                                              "nicht. Grund unbekannt (alte ZORNA Version?)"),
                               Symbol::Ausruf);
        return;
    case Warteende::Antwort:
        // Any answer containing ANTWORT1 counts as an accepted login, and every other answer as a
        // refused one.
        if (m_App.antwort.Antwort_Text.contains(QStringLiteral("ANTWORT1")))
            m_App.meldungen.Zeigen(
                QStringLiteral("Verbindung zu ZORNA vorhanden, Login und Passwort OK"),
                Symbol::Information);
        else
            m_App.meldungen.Zeigen(
                QStringLiteral("Verbindung zu ZORNA vorhanden, Login oder Passwort falsch"),
                Symbol::Ausruf);
    }
}

// A local event loop that ends when the dispatcher has set Antwort_Text or dropped the answer
// for its size, after Antwort_Grenze_ms, or when the dialog is closed (then the test ends
// without a word). The checks are queued behind the notifications, so they run after the
// dispatcher has handled the answer.
Form2::Warteende Form2::Auf_Antwort_Warten() {
    const QString& text = m_App.antwort.Antwort_Text;
    // Checked before the loop, for an answer or a drop recorded before it starts, which no later
    // signal would report.
    if (!text.isEmpty())
        return Warteende::Antwort;
    if (!m_Verworfen.isEmpty())
        return Warteende::Verworfen;
    QEventLoop schleife;
    bool geschlossen = false;
    // The timer and both connections take schleife as their context, so none of them outlives this
    // call.
    QTimer::singleShot(Antwort_Grenze_ms, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    connect(
        &m_Verbindung.Socket(), &Winsock_Klein::DataArrival, &schleife,
        [&] {
            if (!text.isEmpty())
                schleife.quit();
        },
        Qt::QueuedConnection);
    connect(
        &m_Verbindung.Socket(), &Winsock_Klein::Zustand_Geaendert, &schleife,
        [&] {
            if (!m_Verworfen.isEmpty())
                schleife.quit();
        },
        Qt::QueuedConnection);
    connect(this, &QDialog::finished, &schleife, [&] {
        geschlossen = true;
        schleife.quit();
    });
    schleife.exec();
    // Closing wins over a drop, and a drop wins over an answer, when several happened before the
    // loop returned.
    if (geschlossen)
        return Warteende::Geschlossen;
    if (!m_Verworfen.isEmpty())
        return Warteende::Verworfen;
    return text.isEmpty() ? Warteende::Zeit_Um : Warteende::Antwort;
}

void Form2::Stammdaten_Holen() {
    // Host and login must be filled in; an empty password is sent as it is.
    if (Text1(0)->text().isEmpty()) {
        m_App.meldungen.Zeigen(QStringLiteral("Kein Computername eingetragen"), Symbol::Ausruf);
        return;
    }
    if (Text1(1)->text().isEmpty()) {
        m_App.meldungen.Zeigen(QStringLiteral("Kein Login eingetragen"), Symbol::Ausruf);
        return;
    }
    if (!Verbinden())
        return;
    sevProgressBar1()->setValue(0);
    // Only the request is sent here; the download is not awaited.
    Wartend([this] { m_Verbindung.Senden(Anfrage_Datenbank(Text1(1)->text(), Text1(2)->text())); });
}

void Form2::Status_Setzen(const QString& text) {
    Label_Status()->setText(text);
}

void Form2::Fortschritt_Maximum(qint64 wert) {
    sevProgressBar1()->setMaximum(Balkenwert(wert));
}

// The bar goes back to 0 when a download starts and once its file is stored: the master
// database may have changed.
void Form2::Fortschritt_Wert(qint64 wert) {
    sevProgressBar1()->setValue(Balkenwert(wert));
    // repaint paints at once, so each value shows even when the event loop does not run between
    // calls.
    sevProgressBar1()->repaint();
    if (wert == 0)
        Stammdaten_Stand_Zeigen();
}

void Form2::Stammdaten_Stand_Zeigen() {
    // The stand is read anew from the master database path each time.
    Label_Stammdaten_Stand()->setText(
        Stand_Text(Stammdaten_Stand_Lesen(m_App.ordner.Stammdaten_Pfad())));
}

template <typename T> T* Form2::Element(const QString& name) const {
    // Gives nullptr when no element has that name or when the element is of another type.
    return qobject_cast<T*>(m_Elemente.value(name));
}

QLineEdit* Form2::Text1(int i) const {
    return Element<QLineEdit>(Text1_Name(i));
}
QRadioButton* Form2::Opt_EOrt(int i) const {
    return Element<QRadioButton>(Opt_EOrt_Name(i));
}
QPushButton* Form2::cmd_Test() const {
    return Element<QPushButton>(QStringLiteral("cmd_Test"));
}
QPushButton* Form2::cmd_save() const {
    return Element<QPushButton>(QStringLiteral("cmd_save"));
}
QPushButton* Form2::cmd_Stammdaten() const {
    return Element<QPushButton>(QStringLiteral("cmd_Stammdaten"));
}
QPushButton* Form2::cmd_zurueck() const {
    // The object name keeps the umlaut, as in the layout and in the tooltip table.
    return Element<QPushButton>(QStringLiteral("cmd_zurück"));
}
QLabel* Form2::Label_Version() const {
    return Element<QLabel>(QStringLiteral("Label_Version"));
}
QLabel* Form2::Label_Status() const {
    return Element<QLabel>(QStringLiteral("Label_Status"));
}
QLabel* Form2::Label_Stammdaten_Stand() const {
    return Element<QLabel>(QStringLiteral("Label_Stammdaten_Stand"));
}
QProgressBar* Form2::sevProgressBar1() const {
    return Element<QProgressBar>(QStringLiteral("sevProgressBar1"));
}
