// Builds the search index of the master database named first and ends; with a second
// argument it builds anew even where a fitting index is present. The crash test kills it
// in the middle of the build.
#include "masterdata/lookup.h"
#include "masterdata/search_index.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    if (argc < 2)
        return 2;
    const QString pfad = QString::fromLocal8Bit(argv[1]);
    const std::atomic<bool> nie{false};
    return Suchindex_Bereitstellen(pfad, Suchindex_Pfad(pfad), Suchindex_Plan(), nie, argc > 2) ? 0
                                                                                                : 1;
}
