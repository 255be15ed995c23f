/*
 * Scrambles text in two stages: a keyed XOR stream from Zufallsgenerator, then Stretch, which
 * spreads every three bytes over four characters offset by Versatz. KeyString reseeds the
 * generator from the key, so it must come before CryptMitXOR. Decryption runs DoCd and then the
 * same XOR, which restores the text only when the generator started from the same key.
 */
#include "frame/crypt_text.h"

#include "frame/ansi_text.h"

namespace {
constexpr int Versatz = 59; // ";" is the lowest output character
}

void clsCryptText::KeyString(const QString& schluessel) {
    m_Schluessel = schluessel;
    InitRnd();
}

// Each key character and its position shape the generator state, so equal keys give equal XOR
// streams.
void clsCryptText::InitRnd() {
    m_Zufall = Zufallsgenerator();
    m_Zufall.Mischen(m_Zufall.Naechster(-1.0f));
    for (QChar c : m_Schluessel) {
        const float r = m_Zufall.Naechster();
        const float a = float(-(double(r) * Ansi_Code(c)));
        m_Zufall.Mischen(m_Zufall.Naechster(a));
    }
}

void clsCryptText::CryptMitXOR() {
    for (QChar& c : m_Text) {
        // One generator step per character; z is 0 to 255, so the XOR stays a byte that
        // Ansi_Zeichen maps back.
        const int z = int(m_Zufall.Naechster() * 256.0f);
        c = Ansi_Zeichen(Ansi_Code(c) ^ z);
    }
}

void clsCryptText::Stretch() {
    const qsizetype laenge = m_Text.size();
    QString aus;
    aus.reserve(laenge + (laenge + 2) / 3);
    int h = 0;
    // The low six bits of each byte become one output character, and the top two bits collect in
    // h. For example, codes 0xC1, 0x41 and 0x80 give h = 3*16 + 1*4 + 2 = 54, written as 54 + 59.
    for (qsizetype i = 1; i <= laenge; ++i) {
        const int c = Ansi_Code(m_Text[i - 1]);
        aus += Ansi_Zeichen((c & 63) + Versatz);
        switch (i % 3) {
        case 1:
            h |= (c / 64) * 16;
            break;
        case 2:
            h |= (c / 64) * 4;
            break;
        default:
            h |= c / 64;
            aus += Ansi_Zeichen(h + Versatz);
            h = 0;
        }
    }
    // A last group of one or two characters still gets its h character, so n characters become n +
    // ceil(n/3).
    if (laenge % 3 != 0)
        aus += Ansi_Zeichen(h + Versatz);
    m_Text = aus;
}

void clsCryptText::DoCd() {
    const qsizetype e = m_Text.size();
    // Inverts Stretch's length: 8 characters (6 data, 2 h) give 7 - 7/4 = 6.
    const qsizetype laenge = e == 0 ? 0 : (e - 1) - (e - 1) / 4;
    auto code = [this](qsizetype pos) { return Ansi_Code(m_Text[pos - 1]) - Versatz; };
    QString aus(laenge, u' ');
    qsizetype p = 0;
    qsizetype q = 0;
    int h = 0;
    for (qsizetype i = 1; i <= laenge; ++i) {
        ++p;
        const int niedrig = code(p);
        int hoch = 0;
        switch (i % 3) {
        case 1:
            // Each group's h character sits at positions 4, 8 and so on; qMin points a short last
            // group at the final character.
            q = qMin(q + 4, e);
            h = code(q);
            hoch = ((h / 16) & 3) * 64;
            break;
        case 2:
            hoch = ((h / 4) & 3) * 64;
            break;
        default:
            hoch = (h & 3) * 64;
            // Steps over the h character that follows the third data character.
            ++p;
        }
        const int wert = niedrig | hoch;
        // A character below ";" gives a negative value, and that position stays a blank.
        if (wert >= 0 && wert <= 255)
            aus[i - 1] = Ansi_Zeichen(wert);
    }
    m_Text = aus;
}

QString Text_Verschluesseln(const QString& text) {
    clsCryptText krypt;
    krypt.KeyString(Standard_Schluessel);
    krypt.setText(Ansi_Text(Ansi_Bytes(text)));
    krypt.CryptMitXOR();
    krypt.Stretch();
    return krypt.Text();
}

QString Text_Entschluesseln(const QString& text, const QString& schluessel) {
    clsCryptText krypt;
    krypt.KeyString(schluessel.isEmpty() ? Standard_Schluessel : schluessel);
    krypt.setText(text);
    krypt.DoCd();
    krypt.CryptMitXOR();
    return krypt.Text();
}
