// The entry form's draft: offered back after a run that did not end cleanly, kept in step
// with every change, dropped when the form is cleared or closed.
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "frame/application.h"

#include <QCheckBox>

namespace {

const QString Wiederherstellen_Frage = QString::fromUtf8(
    "ZORNA Erfassung wurde zuletzt nicht ordnungsgemäß beendet, als die Maske noch nicht "
    "gesendete Eingaben enthielt.\r\nSollen diese Eingaben wiederhergestellt werden?");

} // namespace

Entwurf Form1::Entwurf_Lesen() const {
    Entwurf e;
    e.felder = Felder_Lesen(*this);
    for (std::size_t i = 0; i < m_Check_Sonst.size(); ++i)
        e.haken[i] = m_Check_Sonst[i]->isChecked() ? 1 : 0;
    e.haken[3] = m_Check_Dispo->isChecked() ? 1 : 0;
    e.prefix = txt_Prefix->Text();
    return e;
}

void Form1::Entwurf_Einsetzen(const Entwurf& entwurf) {
    Felder_Einsetzen(entwurf.felder, *this);
    for (std::size_t i = 0; i < m_Check_Sonst.size(); ++i)
        m_Check_Sonst[i]->setChecked(entwurf.haken[i] != 0);
    m_Check_Dispo->setChecked(entwurf.haken[3] != 0);
    txt_Prefix->Setze_Text(entwurf.prefix);
}

// Runs once the form has loaded: the start-up content is the base, anything restored above it
// is unsent input again and stays in the draft. Content ZORNA confirmed is sent, so it becomes
// the base too: no draft for it, and none after a crash, until the user changes it.
void Form1::Entwurf_Anbieten() {
    const Entwurf anfang = Entwurf_Lesen();
    if (const auto alt = m_Entwurf.Zurueckgelassen();
        alt && m_App.meldungen.Fragen(Wiederherstellen_Frage))
        Entwurf_Einsetzen(*alt);
    m_Entwurf.Grundstand_Setzen(anfang);
    const auto geaendert = [this] { m_Entwurf.Geaendert(); };
    for (const auto& [schluessel, feld] : m_Felder)
        connect(feld, &Beschriftetes_Feld::Inhalt_Geaendert, this, geaendert);
    connect(txt_Prefix, &Beschriftetes_Feld::Inhalt_Geaendert, this, geaendert);
    for (QCheckBox* box : m_Check_Sonst)
        connect(box, &QCheckBox::toggled, this, geaendert);
    connect(m_Check_Dispo, &QCheckBox::toggled, this, geaendert);
    connect(&m_Versand, &Einsatzversand::Stand_Geaendert, this, [this] {
        if (m_Versand.Stand().art == Sendestand::Art::Wartet)
            m_Gesendet = Entwurf_Lesen();
        else if (m_Versand.Stand().art == Sendestand::Art::Bestaetigt)
            m_Entwurf.Grundstand_Setzen(m_Gesendet);
    });
}
