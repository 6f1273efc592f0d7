#pragma once
// The reports of the menu "&Relatórios" that the annex report dialog serves: for each key (the
// dialog's caption without "Relatório - "), the report file, how the body's kind picks between
// two files, the selection formula and the extra settings of the few reports that take one.
#include <QList>
#include <QString>

struct RelatorioAnexo {
    enum class Escolha {
        Fixa,       // always `arquivo`
        EstadoG,    // `alternativo` when the body code begins with "G"
        MunicipioP, // `alternativo` when the body code begins with "P"
        TipoMenu,   // `alternativo` when the body's TipoMenu holds a value other than "A" and "F"
    };
    enum class Extra {
        Nenhum,
        TempAnexo03,       // fills tabAnexo03Temp and sets formulas 0 to 11; no selection
        ParametroBimestre, // parameter field 0 "bimestre;<bim>;True", set before the file
        FormulaBimestre,   // formula 2 "for_bimreferencia = '<bim>'", set after the selection
    };
    QString chave;
    QString arquivo;
    QString selecao;  // "%1" stands for the report's bimester; empty: no selection formula
    Escolha escolha = Escolha::Fixa;
    QString alternativo;
    Extra extra = Extra::Nenhum;
};

// Every key of the menu, in the menu's order.
const QList<RelatorioAnexo>& RelatoriosAnexos();
// The entry whose key is exactly `chave` (letter case and blanks count), or nullptr.
const RelatorioAnexo* RelatorioDaChave(const QString& chave);
