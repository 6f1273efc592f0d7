#pragma once
// The reports of the menu "&Relatórios" that the annex report dialog serves: for each key (the
// dialog's caption without "Relatório - "), the report file (or the annex catalogue's choice of
// file by the body's kind), the selection formula and the extra settings of the few reports that
// take one.
#include <QList>
#include <QString>

struct EscolhaPorPerfil;

struct RelatorioAnexo {
    enum class Extra {
        Nenhum,
        TempAnexo03,       // fills tabAnexo03Temp and sets formulas 0 to 11; no selection
        ParametroBimestre, // parameter field 0 "bimestre;<bim>;True", set before the file
        FormulaBimestre,   // formula 2 "for_bimreferencia = '<bim>'", set after the selection
    };
    QString chave;
    QString arquivo;  // the file, or the default one of `leiaute`
    QString selecao;  // "%1" stands for the report's bimester; empty: no selection formula
    Extra extra = Extra::Nenhum;
    // The annex's choice between two files by the body's kind; null: always `arquivo`.
    const EscolhaPorPerfil* leiaute = nullptr;
};

// Every key of the menu, in the menu's order.
const QList<RelatorioAnexo>& RelatoriosAnexos();
// The entry whose key is exactly `chave` (letter case and blanks count), or nullptr.
const RelatorioAnexo* RelatorioDaChave(const QString& chave);
