/*
 * Names each test's staging tables as compile-time string views: a results table paired with its
 * data table. They are the values that ReportStaging's TabellaRisultati and TabellaDati hold.
 */
#pragma once

#include <QStringView>

// The staging tables of the reports: each test's results table and data table.
namespace TabelleReport {
inline constexpr QStringView Limi = u"Limi";
inline constexpr QStringView LimiTabella = u"LimiTabella";
inline constexpr QStringView Tara = u"Tara";
inline constexpr QStringView TaraTabella = u"TaraTabella";
inline constexpr QStringView Spec = u"Spec";
inline constexpr QStringView SpecTabella = u"SpecTabella";
inline constexpr QStringView Prec = u"Prec";
inline constexpr QStringView PrecTabella = u"PrecTabella";
inline constexpr QStringView Prin = u"Prin";
inline constexpr QStringView PrinTabella = u"PrinTabella";
inline constexpr QStringView Ripr = u"Ripr";
inline constexpr QStringView RiprTabella = u"RiprTabella";
inline constexpr QStringView Accu = u"Accu";
// Accu pairs with Accu3Tabella, not with an AccuTabella like the other tests.
inline constexpr QStringView Accu3Tabella = u"Accu3Tabella";
} // namespace TabelleReport
