// The entry form's workflow: function keys, toolbar, clearing, the small buttons and the
// automatic fills of dates, times and the age.
#include "entry/address_copy.h"
#include "entry/caption_field.h"
#include "entry/date_fills.h"
#include "entry/entry_form.h"
#include "entry/mask_clearing.h"
#include "entry/notice_strip.h"
#include "frame/application.h"
#include "frame/date_format.h"
#include "help/help_window.h"
#include "masterdata/autofill_grid.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace {

constexpr Qt::KeyboardModifiers Gesperrt =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// The keys that move the focus into a section, and where to.
struct Sprungtaste {
    int taste;
    Feldgruppe gruppe;
    int nr;
};

const QList<Sprungtaste> Sprungtasten{
    {Qt::Key_F5, Einsatzfelder, 12}, {Qt::Key_F6, Einsatzfelder, 4},
    {Qt::Key_F7, Einsatzfelder, 11}, {Qt::Key_F8, Patientenfelder, 1},
    {Qt::Key_F9, Einsatzfelder, 29},
};

constexpr int Geburtsdatum = 3;
constexpr int Alter = 23;
constexpr int Karten_Nr = 21;
constexpr int TP_Zeit = 18;
constexpr int Verschiebung = 5;

} // namespace

// The form watches every event of the application: the focus and key releases of its fields and
// the size changes of its scrolled surface.
bool Form1::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::FocusIn && objekt->isWidgetType())
        Patient_Zeigen(static_cast<QWidget*>(objekt));
    if (event->type() == QEvent::Resize && objekt == m_Rollbereich->widget())
        Anordnen();
    if (event->type() != QEvent::KeyRelease || !objekt->isWidgetType())
        return QMainWindow::eventFilter(objekt, event);
    // A release travels from the window's focus widget up to the window; take it once, where it
    // starts. The window's own focus widget counts even while the window is not the active one.
    auto* w = static_cast<QWidget*>(objekt);
    QWidget* anfang = focusWidget() ? focusWidget() : this;
    const auto* taste = static_cast<QKeyEvent*>(event);
    if (w == anfang && w->window() == this && !taste->isAutoRepeat() &&
        (taste->modifiers() & Gesperrt) == 0)
        Funktionstaste(taste->key());
    return QMainWindow::eventFilter(objekt, event);
}

void Form1::Funktionstaste(int taste) {
    for (const Sprungtaste& s : Sprungtasten)
        if (s.taste == taste) {
            Fokus_Setzen(s.gruppe, s.nr);
            Grid_Verbergen();
            return;
        }
    switch (taste) {
    case Qt::Key_F1:
        Maske_Leeren();
        Grid_Verbergen();
        break;
    case Qt::Key_F2:
        Grid_Verbergen();
        if (m_Anschluesse.Folgedialog_Oeffnen)
            m_Anschluesse.Folgedialog_Oeffnen();
        break;
    case Qt::Key_F3:
        Einsatz_Senden();
        Grid_Verbergen();
        break;
    case Qt::Key_Escape:
        Grid_Verbergen();
        break;
    default:
        break;
    }
}

void Form1::Werkzeug_Klick(const QString& schluessel) {
    if (schluessel == QLatin1String("neu"))
        Maske_Leeren();
    else if (schluessel == QLatin1String("aendern") && m_Anschluesse.Folgedialog_Oeffnen)
        m_Anschluesse.Folgedialog_Oeffnen();
    else if (schluessel == QLatin1String("senden"))
        Einsatz_Senden();
    else if (schluessel == QLatin1String("settings"))
        Einstellungen_Oeffnen();
    else if (schluessel == QLatin1String("ende"))
        close();
    else if (schluessel.isEmpty()) // "Hilfe", the one button without a key
        Hilfe_Zeigen();
}

// One help window for the whole run; "Hilfe" shows it again in front.
void Form1::Hilfe_Zeigen() {
    if (!m_Hilfe)
        m_Hilfe = new Hilfefenster(m_App.ordner, this);
    m_Hilfe->show();
    m_Hilfe->raise();
    m_Hilfe->activateWindow();
}

void Form1::Einstellungen_Oeffnen() {
    if (m_Anschluesse.Einstellungsdialog_Oeffnen)
        m_Anschluesse.Einstellungsdialog_Oeffnen();
    Stammdaten_Hinweis_Setzen(); // a download may have brought one
}

void Form1::Grid_Verbergen() {
    grid_autofill->hide();
}

// What came back for the former content no longer concerns the empty form; a wait still does.
void Form1::Maske_Leeren() {
    Felder_Leeren(*this, m_App.einstellungen);
    for (QCheckBox* box : m_Check_Sonst)
        box->setChecked(false);
    m_Check_Dispo->setChecked(false);
    if (m_Versand.Stand().art != Sendestand::Art::Wartet)
        m_Streifen->Sendezustand_Zeigen(Hinweisstreifen::Sendezustand::Keiner);
    // A cleared form holds no unsent input, whatever the prefill wrote.
    m_Entwurf.Grundstand_Setzen();
}

Merker Form1::Merker_Lesen() const {
    Merker m;
    for (int i = 0; i < 3; ++i)
        m.sonst[i] = m_Check_Sonst[i]->isChecked() ? 1 : 0;
    m.dispo = m_Check_Dispo->isChecked() ? 1 : 0;
    return m;
}

void Form1::Ereignisse_Verbinden() {
    for (const auto& [schluessel, feld] : m_Felder) {
        const auto gruppe = Feldgruppe(schluessel.first);
        const int nr = schluessel.second;
        connect(feld, &Beschriftetes_Feld::Fokus_Erhalten, this,
                [this, gruppe, nr] { m_Nachschlagen->Feld_Fokus(gruppe, nr); });
        connect(feld, &Beschriftetes_Feld::Taste_Losgelassen, this, [this, gruppe, nr](int taste) {
            m_Nachschlagen->Taste_Losgelassen(gruppe, nr, taste);
        });
        connect(feld, &Beschriftetes_Feld::Enter_Gedrueckt, this,
                [this, gruppe, nr] { m_Nachschlagen->Enter_Gedrueckt(gruppe, nr); });
        if (gruppe == Patientenfelder)
            connect(feld, &Beschriftetes_Feld::Doppelklick, this,
                    [this, nr] { Schnellfuellen(nr); });
    }
    connect(Feld(Patientenfelder, Geburtsdatum), &Beschriftetes_Feld::Fokus_Verloren, this,
            &Form1::Alter_Setzen);
    connect(Feld(Patientenfelder, Karten_Nr), &Beschriftetes_Feld::Fokus_Erhalten, this,
            &Form1::Karten_Nr_Betreten);
    connect(cmd_ort[0], &QPushButton::clicked, this,
            [this] { Adresse_Kopieren(*this, Adressquelle::Einsatzort); });
    connect(cmd_ort[1], &QPushButton::clicked, this,
            [this] { Adresse_Kopieren(*this, Adressquelle::Zielort); });
    connect(cmd_diff[0], &QPushButton::clicked, this, [this] { TP_Zeit_Schieben(-Verschiebung); });
    connect(cmd_diff[1], &QPushButton::clicked, this, [this] { TP_Zeit_Schieben(Verschiebung); });
    connect(Command1, &QPushButton::clicked, this, &Form1::Prefix_Speichern);
    connect(&m_Versand, &Einsatzversand::Stand_Geaendert, this, &Form1::Sendestand_Zeigen);
}

void Form1::Schnellfuellen(int nr) {
    if (const auto text = Schnellfuellung(nr, m_App.Jetzt()))
        Setze_Text(Patientenfelder, nr, *text);
}

void Form1::Alter_Setzen() {
    const QDate geburt = Datum_Lesen(Text(Patientenfelder, Geburtsdatum));
    if (geburt.isValid())
        Setze_Text(Patientenfelder, Alter,
                   QString::number(Alter_Berechnen(geburt, m_App.Jetzt().date())));
}

void Form1::Karten_Nr_Betreten() {
    const QString prefix = txt_Prefix->Text();
    const QString karte = Text(Patientenfelder, Karten_Nr);
    if (prefix.isEmpty() || karte.isEmpty() || !karte.startsWith(prefix))
        return;
    // After the field's own focus handling, which may select the whole text.
    QTimer::singleShot(0, this, [this, n = prefix.size()] {
        Feld(Patientenfelder, Karten_Nr)->Setze_Selektionsanfang(int(n));
    });
}

void Form1::TP_Zeit_Schieben(int minuten) {
    if (const auto text =
            TP_Zeit_Verschieben(Text(Patientenfelder, TP_Zeit), minuten, m_App.Jetzt()))
        Setze_Text(Patientenfelder, TP_Zeit, *text);
}

void Form1::Prefix_Speichern() {
    const QString meldung =
        m_App.Einstellungs_Datei().Prefix_Speichern(txt_Prefix->Text(), m_App.einstellungen);
    if (!meldung.isEmpty())
        m_App.meldungen.Zeigen(meldung, Symbol::Ausruf);
}
