/*
 * Saves and restores the entry form's unsent content as a JSON draft file. Felder_Lesen and
 * Felder_Einsetzen move field values between the form and an Entwurf, and the Kodieren/Dekodieren
 * pair turns an Entwurf into file bytes and back. Entwurfsdatei holds a base state and writes the
 * file only while the form differs from it, on a single-shot timer or at once. Removing the file
 * on a clean exit means any file found at start-up is left over from a run that did not end
 * cleanly.
 */
#include "entry/draft.h"

#include "entry/field_catalogue.h"
#include "frame/owner_only.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

using namespace Qt::StringLiterals;

// Written as "art" together with Fassung as "fassung". Decoding rejects any file where either one
// differs.
const QString Art = u"ZORNA Erfassung Entwurf"_s;
constexpr int Fassung = 1;

QJsonObject Feld_Kodieren(const Entwurf::Feld& f) {
    QJsonObject o{{u"gruppe"_s, int(f.gruppe)}, {u"nr"_s, f.nr}, {u"text"_s, f.text}};
    // Left out when there is no choice, and decoding turns a missing value back into -1, so a
    // round trip keeps entries equal.
    if (f.auswahl >= 0)
        o.insert(u"auswahl"_s, f.auswahl);
    return o;
}

// A field entry only when it names a field of the catalogue and its values have their types.
std::optional<Entwurf::Feld> Feld_Dekodieren(const QJsonValue& wert) {
    const QJsonObject o = wert.toObject();
    const QJsonValue gruppe = o.value(u"gruppe"_s), nr = o.value(u"nr"_s),
                     text = o.value(u"text"_s), auswahl = o.value(u"auswahl"_s);
    if (!gruppe.isDouble() || !nr.isDouble() || !text.isString() ||
        !(auswahl.isUndefined() || auswahl.isDouble()))
        return std::nullopt;
    const auto g = Feldgruppe(gruppe.toInt());
    // Any other group value, or a number the catalogue lacks, drops just this entry.
    if ((g != Einsatzfelder && g != Patientenfelder) || !Felddefinition_Von(g, nr.toInt()))
        return std::nullopt;
    return Entwurf::Feld{g, nr.toInt(), text.toString(), auswahl.toInt(-1)};
}

} // namespace

QList<Entwurf::Feld> Felder_Lesen(const Einsatzmaske& maske) {
    QList<Entwurf::Feld> felder;
    // Follows the catalogue's fixed order, so two readings compare field by field with the
    // defaulted equality. Non-choice fields get -1, the same value decoding restores.
    for (const Felddefinition& d : Feldkatalog())
        felder.append({d.gruppe, d.nr, maske.Text(d.gruppe, d.nr),
                       d.art == Feldart::Auswahl ? maske.Auswahl(d.gruppe, d.nr) : -1});
    return felder;
}

void Felder_Einsetzen(const QList<Entwurf::Feld>& felder, Einsatzmaske& maske) {
    for (const Entwurf::Feld& f : felder) {
        const Felddefinition* d = Felddefinition_Von(f.gruppe, f.nr);
        if (!d)
            continue;
        // The position goes first because choosing an entry can change the text. The saved text is
        // then written over it for lists that accept typing.
        if (d->art == Feldart::Auswahl)
            maske.Setze_Auswahl(f.gruppe, f.nr, f.auswahl);
        // Text that already matches is not written again.
        if (maske.Text(f.gruppe, f.nr) != f.text)
            maske.Setze_Text(f.gruppe, f.nr, f.text);
    }
}

QByteArray Entwurf_Kodieren(const Entwurf& entwurf) {
    QJsonArray felder, haken;
    for (const Entwurf::Feld& f : entwurf.felder)
        felder.append(Feld_Kodieren(f));
    for (int h : entwurf.haken)
        haken.append(h);
    const QJsonObject o{{u"art"_s, Art},
                        {u"fassung"_s, Fassung},
                        {u"felder"_s, felder},
                        {u"haken"_s, haken},
                        {u"prefix"_s, entwurf.prefix}};
    return QJsonDocument(o).toJson();
}

std::optional<Entwurf> Entwurf_Dekodieren(const QByteArray& bytes) {
    // Bytes that are not a JSON object give an empty object, so the check of "art" below rejects
    // them.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonObject o = doc.object();
    if (o.value(u"art"_s).toString() != Art || o.value(u"fassung"_s).toInt() != Fassung)
        return std::nullopt;
    Entwurf e;
    for (const QJsonValue& wert : o.value(u"felder"_s).toArray())
        if (const auto feld = Feld_Dekodieren(wert))
            e.felder.append(*feld);
    const QJsonArray haken = o.value(u"haken"_s).toArray();
    // Missing or short arrays give undefined values, which read as 0. Any nonzero value becomes 1,
    // and extra entries are ignored.
    for (std::size_t i = 0; i < e.haken.size(); ++i)
        e.haken[i] = haken.at(qsizetype(i)).toInt() != 0 ? 1 : 0;
    e.prefix = o.value(u"prefix"_s).toString();
    return e;
}

Entwurfsdatei::Entwurfsdatei(QString pfad, std::function<Entwurf()> lesen)
    : m_Pfad(std::move(pfad)), m_Lesen(std::move(lesen)) {
    // One pending write at a time; each timeout writes the current form content.
    m_Uhr.setSingleShot(true);
    QObject::connect(&m_Uhr, &QTimer::timeout, [this] { Schreiben(); });
}

std::optional<Entwurf> Entwurfsdatei::Zurueckgelassen() const {
    QFile datei(m_Pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto e = Entwurf_Dekodieren(datei.readAll());
    // A draft without any fields is not offered.
    if (!e || e->felder.isEmpty())
        return std::nullopt;
    return e;
}

// The timer is not restarted by later changes, so steady typing is saved every few seconds.
void Entwurfsdatei::Geaendert() {
    if (!m_Uhr.isActive())
        m_Uhr.start(Verzoegerung_ms);
}

void Entwurfsdatei::Grundstand_Setzen(const Entwurf& grundstand) {
    m_Grundstand = grundstand;
    // Written at once: when the form already equals the new base, the file is removed.
    Schreiben();
}

void Entwurfsdatei::Beenden() {
    // Stopped first so a pending timeout cannot write the file again after it is removed.
    m_Uhr.stop();
    QFile::remove(m_Pfad);
}

void Entwurfsdatei::Schreiben() {
    m_Uhr.stop();
    const Entwurf jetzt = m_Lesen();
    // Back at its base, the form leaves no draft behind.
    if (jetzt == m_Grundstand) {
        QFile::remove(m_Pfad);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a crash
    // never leaves a half-written draft. When the file cannot be opened, nothing happens.
    QSaveFile datei(m_Pfad);
    if (datei.open(QIODevice::WriteOnly)) {
        // Permissions are set before any content is written.
        datei.setPermissions(Nur_Eigentuemer);
        datei.write(Entwurf_Kodieren(jetzt));
        datei.commit();
    }
}
