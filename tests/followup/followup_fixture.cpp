/*
 * Helpers shared by the follow-up dialog tests. They write archive entries through the program's
 * own archive writer, then build, open and drive the dialog against a loopback server with fixed
 * credentials. Archivieren has to run before Oeffnen so that the dialog's list sees the entries.
 * The click and typing helpers find their controls by object name, so they need an opened dialog.
 */
#include "followup_fixture.h"

#include "link/archive.h"
#include "link/requests.h"

#include <QLineEdit>

// Only the four cells the follow-up grid reads (street, house number, place, report) are filled;
// the rest of the 56 stay empty strings.
QStringList Einsatz_Werte(const Archiv_Eintrag& e) {
    QStringList werte(56);
    werte[4] = e.strasse;
    werte[5] = e.hausnummer;
    werte[8] = e.ort;
    werte[11] = e.meldebild;
    return werte;
}

QStringList Patient_Werte(const Archiv_Eintrag& e) {
    QStringList werte(109);
    werte[0] = e.vorname;
    werte[1] = e.nachname;
    werte[3] = e.geburtsdatum;
    werte[17] = e.tp_nummer;
    werte[21] = e.karte;
    werte[22] = e.rufname;
    return werte;
}

void Archivieren(Anwendung& app, const QList<Archiv_Eintrag>& eintraege) {
    for (const Archiv_Eintrag& e : eintraege) {
        // The built line is kept in app.antwort.Archiv_Zeile while it is written, and cleared
        // after the loop so no leftover line remains.
        app.antwort.Archiv_Zeile =
            Archiv_Zeile_Bauen(e.gesendet, app.einstellungen.Login, Einsatz_Werte(e),
                               Patient_Werte(e), QStringLiteral("010"));
        Archiv_Schreiben(app, e.lnr, e.id, app.antwort.Archiv_Zeile);
    }
    app.antwort.Archiv_Zeile.clear();
}

Dialog_Aufbau::Dialog_Aufbau(quint16 port) {
    t.app.einstellungen.Server_Host = QStringLiteral("127.0.0.1");
    t.app.einstellungen.Server_Port = qint16(port);
    t.app.einstellungen.Login = QStringLiteral("anna");
    t.app.einstellungen.Passwort = QStringLiteral("geheim");
}

void Dialog_Aufbau::Oeffnen() {
    dialog = std::make_unique<Form3>(t.app, verbindung);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
}

void Dialog_Aufbau::Klicken(const QString& name) const {
    auto* knopf = Teil<QAbstractButton>(name);
    // x = 6, near the left edge, lands on the indicator of check boxes and options; push buttons
    // take the click anywhere inside.
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(6, knopf->height() / 2));
}

void Dialog_Aufbau::Zeile_Klicken(int zeile) const {
    QTableWidget* grid = Grid();
    // The click targets column 1's cell; visualRect is in viewport coordinates, so the click goes
    // to the viewport.
    const QRect zelle = grid->visualRect(grid->model()->index(zeile, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zelle.center());
}

void Dialog_Aufbau::Tippen(const QString& feld, const QString& text) const {
    auto* edit = Teil<QLineEdit>(feld);
    edit->setFocus();
    // Key by key, with the character as the key's text, so umlauts are typed too.
    for (QChar zeichen : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(zeichen), Qt::NoModifier);
}

QList<qint32> Gelistete_Ids(const QTableWidget* grid) {
    QList<qint32> ids;
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        ids.append(grid->item(zeile, 0)->text().toInt());
    return ids;
}
