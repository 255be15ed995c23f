#pragma once

#include "frame/random_generator.h"

#include <QString>

// Keyed, symmetric scrambler for the password and the transmitted lists; its output
// holds only the characters ";" to "z".
class clsCryptText {
public:
    void KeyString(const QString& schluessel);
    void setText(const QString& text) { m_Text = text; }
    QString Text() const { return m_Text; }

    void CryptMitXOR();
    void Stretch();
    void DoCd();

private:
    void InitRnd();

    QString m_Schluessel;
    QString m_Text;
    Zufallsgenerator m_Zufall;
};

inline const QString Standard_Schluessel = QStringLiteral("kalu");

QString Text_Verschluesseln(const QString& text);
QString Text_Entschluesseln(const QString& text, const QString& schluessel = {});
