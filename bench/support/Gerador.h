#pragma once
// A state-size body database made from a fixed seed, so every run of the benchmarks measures
// the same data. It starts from the template body database (the schema and reference rows the
// program ships) and fills, for each bimester of the exercise, the registries, the Anexo 01
// expenditure and revenue rows and any other table given a volume.
#include <QList>
#include <QString>
#include <QStringList>

namespace bancada {

// The body the generated database belongs to: the state government of the shipped list of
// bodies, the largest kind there is.
inline const char* const CodigoOrgao = "G001";

struct Volumes {
    int bimestres = 6;               // 201201 … 201206; the last one is open
    int despesasPorBimestre = 20000; // tabDespesaMovimento
    int receitasPorBimestre = 5000;  // tabReceitaMovimento
    // The per-bimester registries the expenditure rows name (about 4,000 rows in all).
    int fontes = 60;
    int unidades = 340;
    int programas = 600;
    int projetos = 3000;
    // Distinct classifications (source, unit, function, programme, project) the expenditure
    // rows of a bimester spread over; each holds a few natures, so the by-function rebuild
    // writes about this many groups.
    int classificacoes = 6000;
    // Other tables of the body filled by their declared column types, rows per bimester
    // ("tabAnexo14Movimento" = commitments, "tabAnexo14Pagamentos" = payments,
    // "tabAnexo27Movimento" = payroll, "tabAnexo13Movimento" = tenders …). Benchmarks that
    // need a table's rows to relate to others give it a filler of its own in Gerador.cpp.
    QList<QPair<QString, int>> outrasTabelas;
    // The open bimester's registers and statements the submission checks read, related as the
    // checks expect, with a few faults of each kind they look for.
    int empenhos = 100000;          // tabAnexo14Movimento
    int pagamentosPorEmpenho = 3;   // tabAnexo14Pagamentos
    int folha = 50000;              // tabAnexo27Movimento, and as many persons
    int licitacoes = 5000;          // tabAnexo13Movimento, over the exercise
    int obras = 300;                // tabAnexo23Obras (two firms each)
    int convenios = 500;            // tabAnexo21Movimento
    int suprimentos = 1000;         // tabAnexo25Movimento
    int veiculos = 600;             // tabAnexo28Veiculo

    // Every per-bimester volume multiplied by `fator` (the 10× body).
    Volumes escalado(int fator) const;
    // A short text that tells two bodies apart in a file name.
    QString assinatura() const;
};

// The bimesters of the exercise, "201201" on.
QStringList bimestres(const Volumes& v);

// The plainest writing of a bimester's by-function rows: one INSERT…SELECT…GROUP BY over its
// expenditure rows. The generator fills closed bimesters with it; the rebuild benchmark times
// the program against it.
QString insercaoAnexo02(const QString& bim);

// Writes a new body database at `destino` from the template body database `modelo`.
void geraCorpo(const QString& modelo, const QString& destino, const Volumes& v, quint64 semente);

}  // namespace bancada
