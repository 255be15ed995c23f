#pragma once

#include <QString>
#include <functional>

// Fills a template in one pass: %N becomes wert(N); a filled-in text is never scanned again.
QString Vorlage_Fuellen(const QString& vorlage, const std::function<QString(int)>& wert);
