#include "autotests/TestSupport.h"
#include "frame/Define.h"
#include "frame/ServiziStatistici.h"
#include "validation/accuracy/AccuCalc.h"
#include "validation/calibration/TaraCalc.h"
#include "validation/intermediate/SerieCalc.h"
#include "validation/limits/LimiCalc.h"
#include "validation/precision/PrecCalc.h"
#include "validation/specificity/SpecCalc.h"

#include <QtTest>

#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Values sharing eight leading digits with a scatter in the last three decimals.
double valore(int i)
{
    return 10000000.0 + double((i * 37) % 101) / 1000;
}

std::vector<std::optional<double>> colonna(int n)
{
    std::vector<std::optional<double>> v;
    for (int i = 0; i < n; ++i)
        v.push_back(valore(i));
    return v;
}

} // namespace

// The calculation of the largest document each window takes, from the values copied off the
// grid to the result (the critical values from the database included). Not a test: run it to
// read the time per calculation (well under 5 ms each).
class BenchCalcoli : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InizializzaCostanti();
        define().PathDB = templateDb();
        InstallaServiziStatistici();
    }

    // 99 determinations.
    void ripetibilita()
    {
        const auto dati = colonna(99);
        QBENCHMARK {
            QCOMPARE(CalcolaPrecisione(dati, 3).stato, RisultatoPrec::Stato::Calcolato);
        }
    }

    // 99 measures.
    void limiti()
    {
        const auto misure = colonna(99);
        QBENCHMARK {
            CalcolaLimiti(misure);
        }
    }

    // 20 series of 40 results.
    void serie()
    {
        SerieDati d;
        d.k = SerieDati::MaxSerie;
        d.n = SerieDati::MaxDati;
        d.formato = u"#######0.000"_s;
        for (int i = 0; i < d.k * d.n; ++i)
            d.valori.push_back(valore(i) + (i % d.k) * 0.01);
        QBENCHMARK {
            QCOMPARE(CalcolaSerie(d).stato, RisultatoSerie::Stato::Calcolato);
        }
    }

    // Two groups of 99.
    void specificita()
    {
        std::vector<CellaSpec> a, b;
        for (int i = 0; i < 99; ++i) {
            a.push_back({valore(i), QString::number(valore(i), 'f', 3)});
            b.push_back({valore(i + 7) + 0.01, QString::number(valore(i + 7) + 0.01, 'f', 3)});
        }
        QBENCHMARK {
            QCOMPARE(CalcolaSpecificita(a, b, 3).stato, RisultatoSpec::Stato::Calcolato);
        }
    }

    // 15 levels of 40 responses, with F values whose probabilities lie below the F series.
    void taratura()
    {
        TaraDati d;
        d.k = 15;
        d.n = 40;
        for (int j = 1; j <= d.k; ++j)
            d.conc.push_back(j);
        for (int i = 0; i < d.k * d.n; ++i)
            d.dati.push_back(2.0 * d.conc[std::size_t(i % d.k)] + valore(i) - 10000000.0);
        QBENCHMARK {
            QCOMPARE(CalcolaTaratura(d).stato, RisultatoTara::Stato::Calcolato);
        }
    }

    // Three levels of 99 recoveries.
    void accuratezza()
    {
        AccuDati d;
        d.treLivelli = true;
        d.n = 99;
        for (auto &livello : d.recuperi) {
            for (int i = 0; i < d.n; ++i)
                livello.push_back(100.0 + double((i * 13) % 17) / 1000);
        }
        QBENCHMARK {
            QCOMPARE(CalcolaAccuratezza(d).stato, RisultatoAccu::Stato::Calcolato);
        }
    }
};

QTEST_MAIN(BenchCalcoli)
#include "bench_calcoli.moc"
