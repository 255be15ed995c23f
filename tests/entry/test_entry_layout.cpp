#include "appearance/pictures.h"
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "entry/entry_layout.h"
#include "entry/notice_strip.h"
#include "support/temp_app.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

namespace {

using T = Formteil;
constexpr std::array<Formteil, 3> Leisten{T::Colorful21_1, T::Colorful21_2, T::Colorful21_3};
constexpr std::array<Formteil, 3> Titel{T::sevLabel1_1, T::sevLabel1_2, T::sevLabel1_3};

QRect Twips_Von(const QRect& pixel) {
    return {Twips(pixel.x()), Twips(pixel.y()), Twips(pixel.width()), Twips(pixel.height())};
}

// The entry form over fresh folders, shown.
struct Formtest {
    Formtest() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("entry form not exposed");
    }
    QWidget* Teil(Formteil teil) const { return form.Teil(teil); }
    QRect Twips_Lage(Formteil teil) const { return Twips_Von(Teil(teil)->geometry()); }
    QPushButton* Breit() const { return form.findChild<QPushButton*>("cmd_breit"); }

    // Every catalogue field's place on the form.
    QMap<QString, QRect> Feldlagen() const {
        QMap<QString, QRect> lagen;
        for (const Beschriftetes_Feld* feld : form.findChildren<Beschriftetes_Feld*>())
            lagen[feld->objectName()] = QRect(feld->mapTo(&form, QPoint()), feld->size());
        return lagen;
    }

    Test_Anwendung t;
    Form1 form{t.app};
};

// The window's state changes and resizes, in the order they reach it.
struct Ereignisfolge : QObject {
    explicit Ereignisfolge(QWidget* fenster) { fenster->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::WindowStateChange && w->windowState() == Qt::WindowNoState)
            schritte << QStringLiteral("restored");
        if (e->type() == QEvent::Resize)
            schritte
                << QStringLiteral("width %1").arg(static_cast<QResizeEvent*>(e)->size().width());
        return false;
    }
    QStringList schritte;
};

QImage Bild_Von(const QIcon& icon) {
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TestEntryLayout : public QObject {
    Q_OBJECT
private slots:
    // The resize rule on its own, from the design state, in twips.
    void resize_rule_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("patientenpanel"); // Colorful3
        QTest::addColumn<int>("logo_links");       // Picture1
        QTest::addColumn<int>("leiste");           // Colorful21(1..3) width
        QTest::addColumn<int>("sichtungen");       // Frame_sichtungen width
        QTest::addColumn<int>("titel_links");      // sevLabel1(1..3), 1215 wide
        QTest::newRow("design size")
            << QSize(18105, 11220) << QSize(9465, 10140) << 13995 << 8985 << 9195 << 8985 / 2 - 607;
        QTest::newRow("larger") << QSize(28800, 16200) << QSize(20160, 15120) << 24690 << 19680
                                << 19890 << 19680 / 2 - 607;
        // Narrow mode: the panel's width would be negative and stays; the strips follow the
        // panel's kept width.
        QTest::newRow("narrow") << QSize(8400, 11220) << QSize(9495, 10140) << 4290 << 9015 << 9225
                                << 9015 / 2 - 607;
        // The panel is 300 wide: the strips would be negative and keep the design width.
        QTest::newRow("strips would be negative")
            << QSize(8940, 11220) << QSize(300, 10140) << 4830 << 9015 << 30 << 9015 / 2 - 607;
        QTest::newRow("strips exactly zero")
            << QSize(9120, 11220) << QSize(480, 10140) << 5010 << 0 << 210 << -607;
        QTest::newRow("too low") << QSize(18105, 1000) << QSize(9465, 10095) << 13995 << 8985
                                 << 9195 << 8985 / 2 - 607;
    }
    void resize_rule() {
        QFETCH(QSize, client);
        QFETCH(QSize, patientenpanel);
        QFETCH(int, logo_links);
        QFETCH(int, leiste);
        QFETCH(int, sichtungen);
        QFETCH(int, titel_links);
        Formlagen l = Design_Lagen();
        Lage(l, T::Client).setSize(client);
        for (Formteil titel : Titel)
            Lage(l, titel).setWidth(1215);
        Groesse_Anpassen(l);
        QCOMPARE(Lage(l, T::Colorful3).size(), patientenpanel);
        QCOMPARE(Lage(l, T::Colorful3).topLeft(), QPoint(8520, 960));
        QCOMPARE(Lage(l, T::Colorful1), QRect(120, 960, 8205, patientenpanel.height()));
        QCOMPARE(Lage(l, T::Coolbar1), QRect(0, 0, client.width(), 885));
        QCOMPARE(Lage(l, T::Picture1), QRect(logo_links, 0, 3990, 855));
        for (Formteil l_teil : Leisten)
            QCOMPARE(Lage(l, l_teil).width(), leiste);
        QCOMPARE(Lage(l, T::Frame_sichtungen), QRect(240, 4920, sichtungen, 4960));
        for (Formteil titel : Titel)
            QCOMPARE(Lage(l, titel).x(), titel_links);
    }

    // What cmd_breit does to the window, in twips: the design widths 8490 and 18195 less the
    // frame of 90, the design height 11220 for a window that filled the screen (1080 pixels).
    void mode_switch_size_data() {
        QTest::addColumn<bool>("schmal");
        QTest::addColumn<Qt::WindowStates>("zustand");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("wiederherstellen");
        QTest::addColumn<QSize>("client"); // invalid: the size stays
        const Qt::WindowStates normal = Qt::WindowNoState;
        const Qt::WindowStates maximiert = Qt::WindowMaximized | Qt::WindowActive;
        QTest::newRow("normal to narrow") << true << normal << 11220 << false << QSize(8400, 11220);
        QTest::newRow("normal to wide") << false << normal << 11220 << false << QSize(18105, 11220);
        QTest::newRow("lower window to narrow")
            << true << normal << 9000 << false << QSize(8400, 9000);
        QTest::newRow("lower window to wide")
            << false << normal << 9000 << false << QSize(18105, 9000);
        QTest::newRow("maximised to narrow")
            << true << maximiert << 16200 << true << QSize(8400, 11220);
        QTest::newRow("full screen to narrow") << true << Qt::WindowStates(Qt::WindowFullScreen)
                                               << 16200 << true << QSize(8400, 11220);
        QTest::newRow("maximised to wide") << false << maximiert << 16200 << false << QSize();
    }
    void mode_switch_size() {
        QFETCH(bool, schmal);
        QFETCH(Qt::WindowStates, zustand);
        QFETCH(int, hoehe);
        QFETCH(bool, wiederherstellen);
        QFETCH(QSize, client);
        const Moduswechsel w = Modus_Wechseln(schmal, zustand, hoehe);
        QCOMPARE(w.wiederherstellen, wiederherstellen);
        QCOMPARE(w.clientgroesse.value_or(QSize()), client);
    }

    // The form starts wide at the design size with the large logo; panels, strips, frames,
    // buttons and logos stand where the form was drawn (the patient panel already follows the
    // rule for the design size).
    void start_state_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("lage"); // twips, relative to the container
        const QList<std::pair<QString, QRect>> zeilen{
            {"Coolbar1", {0, 0, 18105, 885}},
            {"Picture1", {13995, 0, 3990, 855}},
            {"Colorful1", {120, 960, 8205, 10140}},
            {"Colorful3", {8520, 960, 9465, 10140}},
            {"Colorful21(0)", {240, 120, 7695, 615}},
            {"Colorful21(1)", {240, 120, 8985, 615}},
            {"Colorful21(2)", {0, 0, 8985, 615}},
            {"Colorful21(3)", {0, 2880, 8985, 615}},
            {"frame_patient_name", {240, 840, 9015, 3945}},
            {"Frame_sichtungen", {240, 4920, 9195, 4960}},
            {"Img_logo", {120, 120, 1635, 420}},
            {"cmd_breit", {7440, 840, 495, 255}},
            {"cmd_hilfe2", {7440, 4200, 495, 285}},
            {"cmd_ort(0)", {6480, 1200, 2175, 615}},
            {"cmd_ort(1)", {6480, 2040, 2175, 615}},
            {"cmd_add_gebdat", {5520, 3600, 855, 375}},
            {"Command1", {5640, 720, 615, 285}},
            {"cmd_diff(0)", {3480, 3960, 375, 285}},
            {"cmd_diff(1)", {3840, 3960, 375, 285}},
            {"Check_Sonst(0)", {6720, 1320, 2295, 255}},
            {"Check_Sonst(2)", {6720, 2040, 2295, 255}},
            {"Check_Dispo", {1320, 4680, 3615, 255}},
            {"txt_Prefix", {4680, 720, 975, 285}},
            {"grid_autofill", {6240, 960, 3255, 7815}},
        };
        for (const auto& [name, lage] : zeilen)
            QTest::newRow(qPrintable(name)) << name << lage;
        for (const Felddefinition& d : Feldkatalog())
            if (!d.Hat(Versteckt)) {
                const QString name = QStringLiteral("%1(%2)")
                                         .arg(d.gruppe == Einsatzfelder ? "sevText1" : "sevPatient")
                                         .arg(d.nr);
                QTest::newRow(qPrintable(name)) << name << d.lage;
            }
    }
    void start_state() {
        QFETCH(QString, name);
        QFETCH(QRect, lage);
        Formtest f;
        QCOMPARE(f.form.size(), QSize(1207, 748));
        QWidget* w = f.form.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), Pixel_Rechteck(lage));
    }

    void start_is_wide_mode() {
        Formtest f;
        QVERIFY(!f.Breit()->isChecked());
        QVERIFY(f.Teil(T::Picture1)->isVisible());
        QVERIFY(!f.form.Img_logo()->isVisible());
        QCOMPARE(Bild_Von(f.Breit()->icon()), Bild_Von(Bild_Symbol("breit")));
    }

    // The labels at their design places: the four section captions (bold) in the incident
    // panel, the captions beside fields and the triage column header line; all Arial.
    void captions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("behaelter");
        QTest::addColumn<QPoint>("lage"); // twips
        QTest::addColumn<bool>("fett");
        QTest::newRow("caller") << "M I T T E I L E R  (F5)"
                                << "Colorful1" << QPoint(240, 840) << true;
        QTest::newRow("location") << "E I N S A T Z O R T  (F6)"
                                  << "Colorful1" << QPoint(240, 2040) << true;
        QTest::newRow("event") << "E R E I G N I S  (F7)"
                               << "Colorful1" << QPoint(240, 5040) << true;
        QTest::newRow("destination") << "Z I E L O R T  (F9)"
                                     << "Colorful1" << QPoint(240, 7440) << true;
        QTest::newRow("birth date") << "Geburtsdatum"
                                    << "frame_patient_name" << QPoint(2160, 390) << false;
        QTest::newRow("age") << "Alter"
                             << "frame_patient_name" << QPoint(5160, 390) << false;
        QTest::newRow("prefix") << "Prefix:"
                                << "Frame_sichtungen" << QPoint(4200, 720) << false;
        QTest::newRow("triage columns")
            << "Datum            Uhrzeit     Sichter                       Kategorie"
            << "Frame_sichtungen" << QPoint(1440, 1080) << false;
    }
    void captions() {
        QFETCH(QString, text);
        QFETCH(QString, behaelter);
        QFETCH(QPoint, lage);
        QFETCH(bool, fett);
        Formtest f;
        const QLabel* label = nullptr;
        for (const QLabel* l : f.form.findChildren<QLabel*>())
            if (l->text() == text)
                label = l;
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), behaelter);
        QCOMPARE(label->pos(), QPoint(Pixel(lage.x()), Pixel(lage.y())));
        QCOMPARE(label->font().family(), QStringLiteral("Arial"));
        QCOMPARE(label->font().bold(), fett);
    }

    // Every visible field lies inside its panel or frame, and no two fields' editors overlap
    // (a caption area may lie over the end of the field on its left, as the house number's
    // does over the street).
    void fields_inside_panels_without_overlap() {
        Formtest f;
        QList<const Beschriftetes_Feld*> felder;
        for (const Beschriftetes_Feld* feld : f.form.findChildren<Beschriftetes_Feld*>())
            if (feld->isVisible())
                felder << feld;
        QCOMPARE(felder.size(), 32 + 39 + 1); // incident, patient, prefix
        for (const Beschriftetes_Feld* feld : felder)
            QVERIFY2(feld->parentWidget()->rect().contains(feld->geometry()),
                     qPrintable(feld->objectName()));
        const auto editor = [&](const Beschriftetes_Feld* feld) {
            return QRect(feld->Eingabe()->mapTo(&f.form, QPoint()), feld->Eingabe()->size());
        };
        for (int i = 0; i < felder.size(); ++i)
            for (int j = i + 1; j < felder.size(); ++j)
                QVERIFY2(!editor(felder[i]).intersects(editor(felder[j])),
                         qPrintable(felder[i]->objectName() + " / " + felder[j]->objectName()));
        for (const char* rahmen : {"frame_patient_name", "Frame_sichtungen"})
            QVERIFY(f.Teil(T::Colorful3)
                        ->rect()
                        .contains(f.form.findChild<QWidget*>(rahmen)->geometry()));
        const QRect client = f.form.rect();
        QVERIFY(client.contains(f.Teil(T::Colorful1)->geometry()));
        QVERIFY(client.contains(f.Teil(T::Colorful3)->geometry()));
    }

    // A click on cmd_breit switches to the narrow mode, a second one back to the wide mode.
    void narrow_and_wide_data() {
        QTest::addColumn<int>("klicks");
        QTest::addColumn<bool>("schmal");
        QTest::addColumn<int>("breite"); // pixels
        QTest::addColumn<QString>("bild");
        QTest::newRow("narrow") << 1 << true << (8490 - 90) / 15 << "schmal";
        QTest::newRow("wide again") << 2 << false << (18195 - 90) / 15 << "breit";
    }
    void narrow_and_wide() {
        QFETCH(int, klicks);
        QFETCH(bool, schmal);
        QFETCH(int, breite);
        QFETCH(QString, bild);
        Formtest f;
        const QMap<QString, QRect> vorher = f.Feldlagen();
        const QRect patient = f.Teil(T::Colorful3)->geometry();
        for (int i = 0; i < klicks; ++i)
            QTest::mouseClick(f.Breit(), Qt::LeftButton);
        QCOMPARE(f.Breit()->isChecked(), schmal);
        QTRY_COMPARE(f.form.width(), breite);
        QCOMPARE(f.form.height(), 748);
        QCOMPARE(f.form.Img_logo()->isVisible(), schmal);
        QCOMPARE(f.Teil(T::Picture1)->isVisible(), !schmal);
        QCOMPARE(Bild_Von(f.Breit()->icon()), Bild_Von(Bild_Symbol(bild)));
        QCOMPARE(f.Teil(T::Picture1)->x(), Pixel(Twips(breite) - 3990 - 120));
        QCOMPARE(f.Feldlagen(), vorher);
        // In narrow mode the window shows the incident panel and the patient panel lies
        // outside, keeping the size it had.
        QCOMPARE(f.Teil(T::Colorful3)->geometry(), patient);
        QCOMPARE(f.form.rect().contains(f.Teil(T::Colorful3)->geometry()), !schmal);
        QVERIFY(f.form.rect().contains(f.Teil(T::Colorful1)->geometry()));
        // Every toolbar button stays on the toolbar, none moves into its overflow.
        auto* leiste = f.form.Werkzeugleiste();
        for (QAction* aktion : leiste->actions())
            if (!aktion->isSeparator())
                QVERIFY2(leiste->widgetForAction(aktion)->isVisible(), qPrintable(aktion->text()));
    }

    // Maximising widens the patient panel and its strips, centres the captions again and moves
    // the logo to the right edge; the incident panel and every field stay where they are.
    void maximised() {
        Formtest f;
        const QMap<QString, QRect> vorher = f.Feldlagen();
        const QRect einsatz = f.Teil(T::Colorful1)->geometry();
        f.form.showMaximized();
        QTRY_VERIFY(f.form.windowState() & Qt::WindowMaximized);
        QTRY_VERIFY(f.form.width() > 1207);
        const int w = Twips(f.form.width());
        const int h = Twips(f.form.height());
        QCOMPARE(f.Twips_Lage(T::Colorful3), QRect(8520, 960, w - 8640, h - 1080));
        QCOMPARE(f.Teil(T::Colorful1)->geometry(),
                 QRect(einsatz.topLeft(), QSize(einsatz.width(), Pixel(h - 1080))));
        QCOMPARE(f.Teil(T::Coolbar1)->width(), f.form.width());
        QCOMPARE(f.Twips_Lage(T::Picture1).x(), w - 3990 - 120);
        for (std::size_t n = 0; n < Leisten.size(); ++n) {
            const int leiste = w - 8640 - 480;
            QCOMPARE(f.Twips_Lage(Leisten[n]).width(), leiste);
            QCOMPARE(f.Teil(Titel[n])->x(), Pixel(leiste / 2 - f.Twips_Lage(Titel[n]).width() / 2));
        }
        QCOMPARE(f.Twips_Lage(T::Frame_sichtungen).width(), w - 8640 - 270);
        QCOMPARE(f.Feldlagen(), vorher);
    }

    // Narrow mode on a maximised window restores it first, then sets the narrow width.
    void narrow_while_maximised() {
        Formtest f;
        f.form.showMaximized();
        QTRY_VERIFY(f.form.windowState() & Qt::WindowMaximized);
        Ereignisfolge folge(&f.form);
        QTest::mouseClick(f.Breit(), Qt::LeftButton);
        QCOMPARE(f.form.windowState(), Qt::WindowNoState);
        QTRY_COMPARE(f.form.width(), (8490 - 90) / 15);
        QVERIFY(f.form.Img_logo()->isVisible());
        QVERIFY(!f.Teil(T::Picture1)->isVisible());
        QVERIFY(!folge.schritte.isEmpty());
        QCOMPARE(folge.schritte.first(), QStringLiteral("restored"));
        QCOMPARE(folge.schritte.last(), QStringLiteral("width 560"));
    }

    // The strip shows its text in the toolbar's free room between the buttons and the logo, or,
    // where that room is too small, beside the incident header's caption; it moves no field and
    // lies over no field, button, caption or logo.
    void strip_place_data() {
        QTest::addColumn<bool>("schmal");
        QTest::addColumn<QString>("text");
        const QString lang =
            QStringLiteral("Gesendet 14:05:12 – warte auf Bestätigung … ").repeated(4);
        QTest::newRow("wide, short")
            << false << QStringLiteral("Bestätigt 14:05:13 – LNr 20260001");
        QTest::newRow("wide, long") << false << lang;
        QTest::newRow("narrow, short")
            << true << QStringLiteral("Bestätigt 14:05:13 – LNr 20260001");
        QTest::newRow("narrow, long") << true << lang;
    }
    void strip_place() {
        QFETCH(bool, schmal);
        QFETCH(QString, text);
        Formtest f;
        if (schmal)
            QTest::mouseClick(f.Breit(), Qt::LeftButton);
        QTRY_COMPARE(f.form.width(), Pixel(schmal ? 8490 - 90 : 18195 - 90));
        const QMap<QString, QRect> vorher = f.Feldlagen();
        Hinweisstreifen* streifen = f.form.Streifen();
        streifen->Hinweis_Setzen({}); // the form over empty folders notes the missing master data
        QVERIFY(!streifen->isVisible());
        streifen->Sendezustand_Zeigen(Hinweisstreifen::Sendezustand::Wartet, text);
        QVERIFY(streifen->isVisible());
        QCOMPARE(streifen->text(), text);
        QCOMPARE(streifen->toolTip(), text);
        QCOMPARE(f.Feldlagen(), vorher);

        const auto lage = [&](const QWidget* w) {
            return QRect(w->mapTo(&f.form, QPoint()), w->size());
        };
        const QRect platz = lage(streifen);
        QVERIFY(f.form.rect().contains(platz));
        QVERIFY(platz.width() >= 100 && platz.height() >= 20);
        QList<QWidget*> nachbarn;
        for (QWidget* w : f.form.findChildren<QWidget*>())
            if (w != streifen && w->isVisible() &&
                (qobject_cast<Beschriftetes_Feld*>(w) || qobject_cast<QAbstractButton*>(w) ||
                 qobject_cast<QLabel*>(w)))
                nachbarn << w;
        QVERIFY(nachbarn.size() > 80);
        for (const QWidget* w : nachbarn)
            QVERIFY2(!platz.intersects(lage(w)),
                     qPrintable(w->objectName() + " " + w->metaObject()->className()));
        const QRect leiste = lage(f.Teil(T::Coolbar1));
        if (!schmal) {
            QVERIFY(leiste.contains(platz));
            QVERIFY(platz.left() > lage(f.form.Werkzeugleiste()->widgetForAction(
                                            f.form.Werkzeugleiste()->actions().last()))
                                       .right());
            QVERIFY(platz.right() < lage(f.Teil(T::Picture1)).left());
        } else {
            QVERIFY(!platz.intersects(leiste));
            QVERIFY(lage(f.form.findChild<QWidget*>("Colorful21(0)")).contains(platz));
        }
    }

    // The notice shows only while no send state is shown; with neither the strip is hidden.
    void strip_notice_below_send_state() {
        Formtest f;
        using Z = Hinweisstreifen::Sendezustand;
        Hinweisstreifen* streifen = f.form.Streifen();
        struct Schritt {
            const char* was;
            std::function<void()> tun;
            QString gezeigt; // empty: hidden
        };
        const QList<Schritt> schritte{
            {"notice", [&] { streifen->Hinweis_Setzen("Keine Stammdaten"); }, "Keine Stammdaten"},
            {"waiting", [&] { streifen->Sendezustand_Zeigen(Z::Wartet, "Gesendet"); }, "Gesendet"},
            {"notice changed", [&] { streifen->Hinweis_Setzen("Anders"); }, "Gesendet"},
            {"failed", [&] { streifen->Sendezustand_Zeigen(Z::Fehlgeschlagen, "Keine"); }, "Keine"},
            {"no send state", [&] { streifen->Sendezustand_Zeigen(Z::Keiner, "x"); }, "Anders"},
            {"no notice", [&] { streifen->Hinweis_Setzen({}); }, {}},
            {"confirmed", [&] { streifen->Sendezustand_Zeigen(Z::Bestaetigt, "LNr 1"); }, "LNr 1"},
        };
        for (const Schritt& s : schritte) {
            s.tun();
            QVERIFY2(streifen->isVisible() == !s.gezeigt.isEmpty(), s.was);
            if (!s.gezeigt.isEmpty())
                QVERIFY2(streifen->text() == s.gezeigt, s.was);
        }
    }

    // Shrinking the window below the design: the form scrolls instead of being cut. Its
    // surface keeps the design size, so the patient panel, its strips, the triage frame and
    // the logo keep their places and sizes.
    void shrinking_below_the_design() {
        Formtest f;
        QList<QRect> vorher;
        for (Formteil teil : {T::Colorful3, T::Colorful21_2, T::Frame_sichtungen, T::Picture1})
            vorher << f.Teil(teil)->geometry();
        f.form.resize(500, 600);
        QTRY_COMPARE(f.form.size(), QSize(500, 600));
        QCOMPARE(f.Teil(T::Colorful3)->geometry(), Pixel_Rechteck(8520, 960, 9465, 10140));
        QList<QRect> nachher;
        for (Formteil teil : {T::Colorful3, T::Colorful21_2, T::Frame_sichtungen, T::Picture1})
            nachher << f.Teil(teil)->geometry();
        QCOMPARE(nachher, vorher);
        QCOMPARE(f.Twips_Lage(T::Picture1).x(), 18105 - 3990 - 120);
    }
};

// A screen larger than the form, so that maximising widens it.
int main(int argc, char* argv[]) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile json(datei);
    if (!json.open(QIODevice::WriteOnly) ||
        json.write(R"({"screens": [{"name": "gross", "x": 0, "y": 0, "width": 1920,)"
                   R"( "height": 1080, "logicalDpi": 96}]})") < 0)
        return 1;
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
    QApplication app(argc, argv);
    TestEntryLayout test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_entry_layout.moc"
