// The scrambler of the password and the transmitted lists.
//
// Input: byte 0 splits the rest into a key (its first byte-0 % 16 bytes) and a text, both read
// as Windows-1252. Scrambling with the default key gives only ";" to "z" and unscrambles to the
// text; unscrambling any text with any key stays inside its bounds.
#include "fuzz_support.h"

#include "frame/ansi_text.h"
#include "frame/crypt_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Eingabe ein(data, size);
    const QString schluessel = Ansi_Text(ein.Bytes(ein.Byte() % 16));
    const QString text = Ansi_Text(ein.Rest());

    const QString verschluesselt = Text_Verschluesseln(text);
    for (QChar c : verschluesselt)
        Pruefen(c >= u';' && c <= u'z', "scrambled text holds a character outside ; to z");
    Pruefen(verschluesselt.size() == text.size() + (text.size() + 2) / 3,
            "scrambled text is not one character longer per three");
    Pruefen(Text_Entschluesseln(verschluesselt) == text, "unscrambling does not give the text");

    Text_Entschluesseln(text, schluessel);
    return 0;
}
